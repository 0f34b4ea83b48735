#pragma once

#include "simulation/frames/frame.h"

namespace Pourwell::Core
{
struct LevelData;

/// The frames of a board in the order in which they were added. Ids are case-sensitive.
class FrameSet final : public IFrameSet
{
public:
    void Add(std::string artId, std::shared_ptr<IFrame> frame);

    const std::vector<FrameEntry>& Entries() const override { return _entries; }
    int Count() const override;
    const std::shared_ptr<IFrame>& Get(std::string_view artId) const override;
    int CountOf(ColorType color) const override;
    bool Step() override;

private:
    std::vector<FrameEntry> _entries;
};

namespace StageFrameFactory
{
/// One frame per art of the board, seeded with seed plus the art's index.
std::shared_ptr<FrameSet> Create(const LevelData& level, int seed);
} // namespace StageFrameFactory
} // namespace Pourwell::Core
