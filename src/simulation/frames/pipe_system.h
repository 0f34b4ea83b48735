#pragma once

#include "simulation/frames/pipe_model.h"

#include <functional>

namespace Pourwell::Core
{
/// The pipes of a board, floor pipes included.
class PipeSystem
{
public:
    using PipeTest = std::function<bool(const PipeModel&)>;

    /// A null pipe is ignored.
    void Add(std::shared_ptr<PipeModel> pipe);

    const std::vector<std::shared_ptr<PipeModel>>& Pipes() const { return _pipes; }
    /// Grains in all pipes.
    int Count() const;
    int CountOf(ColorType color) const;
    /// Settles and discharges every pipe that is not paused, and returns the grains discharged.
    int Step(const PipeTest& isPaused = {});

private:
    std::vector<std::shared_ptr<PipeModel>> _pipes;
};

namespace StagePipeFactory
{
/// The level's pipes and then its floor pipes, each seeded with seed plus its place in that order. Empty without
/// frames.
PipeSystem Create(const LevelData& level, const IFrameSet* frames, int seed);
/// Throws InvalidLevelException unless the art exists and has a frame mask.
const StageArtSpec& RequireArt(const LevelData& level, std::string_view artId, std::string_view pipeId);
/// Null when there is none.
const StageArtSpec* FindArt(const LevelData& level, std::string_view artId);
DiruGrid BuildGrid(const PipeSpec& spec, int seed);
/// The mask cell that a floor pipe feeds.
CellPos FloorMouthCell(const FloorPipeSpec& pipe, const FrameSpec& frame);
} // namespace StagePipeFactory
} // namespace Pourwell::Core
