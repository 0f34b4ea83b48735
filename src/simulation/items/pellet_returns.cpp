/*
 * Sends a pellet back to the pipe it came from, or to its source frame if the pipe cannot take it,
 * and holds it when neither has room. Held pellets leave only through RetryHeld, which tries each
 * of them again.
 */
#include "simulation/items/pellet_returns.h"

namespace Pourwell::Core
{
namespace
{
bool TrySpawn(DiruGrid& grid, const Pellet& pellet)
{
    return grid.HasRoom() && grid.TrySpawnNear(pellet.Start.x, pellet.Color, pellet.Shade);
}
} // namespace

PelletReturns::PelletReturns(const IFrameSet& frames, const PipeSystem& pipes, const FloorPipeSystem& floorPipes)
    : _frames(frames), _pipes(pipes), _floorPipes(floorPipes)
{
}

void PelletReturns::Return(const Pellet& pellet)
{
    if (!TryPlace(pellet))
        _held.push_back(pellet);
}

void PelletReturns::RetryHeld()
{
    std::erase_if(_held, [this](const Pellet& pellet) { return TryPlace(pellet); });
}

bool PelletReturns::TryReturnToPipe(const Pellet& pellet) const
{
    // A frame's grain names no pipe, and a sunk pipe takes nothing back, so both fall through to
    // the frame.
    if (pellet.SourcePipeId.empty() || _floorPipes.IsSunk(pellet.SourcePipeId.Text()))
        return false;
    const auto pipe = std::ranges::find(_pipes.Pipes(), pellet.SourcePipeId.Text(), &PipeModel::Id);
    return pipe != _pipes.Pipes().end() && TrySpawn((*pipe)->Grid(), pellet);
}

bool PelletReturns::TryPlace(const Pellet& pellet) const
{
    return TryReturnToPipe(pellet) || TrySpawn(_frames.Get(pellet.SourceArtId.Text())->Grid(), pellet);
}
} // namespace Pourwell::Core
