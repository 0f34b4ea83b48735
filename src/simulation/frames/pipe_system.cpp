/*
 * Holds a board's pipes, drives them each tick and builds them from the level. A step runs the
 * pipes in the order in which they were added, and moves each pipe's own grid before it discharges
 * into the target frame. The factory ties pipes to frames from the given set, so the frames have
 * to be created first; without a set the system stays empty.
 */
#include "simulation/frames/pipe_system.h"

#include "base/format.h"
#include "levels/budgets/pipe_art_builder.h"
#include "levels/model/invalid_level_exception.h"
#include "simulation/frames/frame_model.h"

namespace Pourwell::Core
{
// A null pipe is dropped here, which lets the loops below use each entry without a test.
void PipeSystem::Add(std::shared_ptr<PipeModel> pipe)
{
    if (pipe)
        _pipes.push_back(std::move(pipe));
}

int PipeSystem::Count() const
{
    int count = 0;
    for (const auto& pipe : _pipes)
        count += pipe->Count();
    return count;
}

int PipeSystem::CountOf(ColorType color) const
{
    int count = 0;
    for (const auto& pipe : _pipes)
        count += pipe->CountOf(color);
    return count;
}

int PipeSystem::Step(const PipeTest& isPaused)
{
    int discharged = 0;
    for (const auto& pipe : _pipes)
    {
        // A paused pipe neither moves nor discharges. An empty test pauses none.
        if (isPaused && isPaused(*pipe))
            continue;
        pipe->Step();
        // Where two pipes feed the same slots, the one added earlier takes its pick first.
        discharged += pipe->TryDischarge();
    }
    return discharged;
}

PipeSystem StagePipeFactory::Create(const LevelData& level, const IFrameSet* frames, int seed)
{
    PipeSystem system;
    if (!frames)
        return system;

    // Both calls for a pipe happen before it is added, so its grid and its model get the same
    // seed. Floor pipes continue the count: with seed 10 and two ordinary pipes, the first floor
    // pipe gets 12.
    const auto nextSeed = [&] { return WrappingAdd(seed, CountOf(system.Pipes())); };
    for (const PipeSpec& spec : level.Pipes)
    {
        // Checked before the frame is fetched, so that a bad art id is reported as a level error
        // that names the pipe.
        const FrameSpec& frame = RequireArt(level, spec.TargetArtId, spec.Id).Frame;
        // Without a placement, the pipe's AlongCell counts from the low corner of the mask's
        // bounds.
        const CellPos anchor = frame.Placement ? ArtFramePlacement::BoundsAnchoredPosition(frame) : CellPos{};
        system.Add(std::make_shared<PipeModel>(spec, BuildGrid(spec, nextSeed()), frames->Get(spec.TargetArtId),
                                               frame.Mask, anchor, nextSeed()));
    }
    for (const FloorPipeSpec& floorPipe : level.FloorPipes)
    {
        const PipeSpec spec = floorPipe.ToPipeSpec();
        const FrameSpec& frame = RequireArt(level, spec.TargetArtId, spec.Id).Frame;
        system.Add(std::make_shared<PipeModel>(spec, BuildGrid(spec, nextSeed()), frames->Get(spec.TargetArtId),
                                               FloorMouthCell(floorPipe, frame), floorPipe, nextSeed()));
    }
    return system;
}

const StageArtSpec& StagePipeFactory::RequireArt(const LevelData& level, std::string_view artId,
                                                 std::string_view pipeId)
{
    const StageArtSpec* art = FindArt(level, artId);
    if (!art || !art->Frame.HasMask())
        throw InvalidLevelException(Format("Pipe '{0}' targets unknown art '{1}'", pipeId, artId));
    return *art;
}

const StageArtSpec* StagePipeFactory::FindArt(const LevelData& level, std::string_view artId)
{
    return artId.empty() ? nullptr : level.FindArtById(artId);
}

DiruGrid StagePipeFactory::BuildGrid(const PipeSpec& spec, int seed)
{
    // No frame and no walls, so the tube is an open rectangle; the true makes its flow
    // column-only.
    return BuildFilledGrid(PipeArtBuilder::Build(spec), std::nullopt, seed, true, {});
}

CellPos StagePipeFactory::FloorMouthCell(const FloorPipeSpec& pipe, const FrameSpec& frame)
{
    // Uses the placement as it stands and not the bounds' corner, because the result is a mask
    // cell: board cell (6, 4) at position (5, 2) gives (1, 2).
    return pipe.FrameCell() - (frame.Placement ? frame.Placement->Position : CellPos{});
}
} // namespace Pourwell::Core
