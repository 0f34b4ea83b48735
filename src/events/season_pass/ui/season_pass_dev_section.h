#pragma once

#include "ui/dev/dev_section_kit.h"

namespace Pourwell::SeasonPass
{
/// The monthly pass's rows in the developer menu: unlock, keys, the level, the premium track without the store, the
/// season's end and reset. Every command waits for the server's time and a live session.
class SeasonPassDevSection final : public IDevSection
{
public:
    static constexpr int MaxFieldLevel = 30;

    explicit SeasonPassDevSection(DevStatus status) : _status(std::move(status)) {}

    void Build(IDevTabBuilder& builder) override;

private:
    static bool IsReady();
    void Tell(DevStatusKind kind, const std::string& message) const;
    /// Runs the command when the pass can be changed, and tells whether it was saved.
    void RunReported(const std::function<bool()>& command) const;
    void Unlock() const;
    void FillNextLevel() const;
    static std::string StateText();

    DevStatus _status;
    int _level = MaxFieldLevel;
};
} // namespace Pourwell::SeasonPass
