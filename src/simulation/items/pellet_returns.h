#pragma once

#include "simulation/frames/frame.h"
#include "simulation/frames/pipe_system.h"
#include "simulation/gimmicks/floor_pipe_system.h"
#include "simulation/items/pellet.h"

namespace Pourwell::Core
{
/// Puts grains that could not be delivered back where they came from. One that finds no room is held until there is
/// some, since a board with a grain missing could never be won.
class PelletReturns
{
public:
    PelletReturns(const IFrameSet& frames, const PipeSystem& pipes, const FloorPipeSystem& floorPipes);

    int HeldCount() const { return CountOf(_held); }

    void Return(const Pellet& pellet);
    void RetryHeld();

private:
    bool TryReturnToPipe(const Pellet& pellet) const;
    bool TryPlace(const Pellet& pellet) const;

    const IFrameSet& _frames;
    const PipeSystem& _pipes;
    const FloorPipeSystem& _floorPipes;
    std::vector<Pellet> _held;
};
} // namespace Pourwell::Core
