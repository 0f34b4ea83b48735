/*
 * Tracks the pipes that stand on board cells, showing how much of each coloured segment is left
 * and freeing the cell once the pipe is empty. The gauge is derived from the pipe's grain counts
 * per colour, so it is only as recent as the last Refresh. FloorPipeSystem blocks the cells at
 * construction, and its Step refreshes each unsunk pipe, sinks the empty ones and then raises
 * their events.
 */
#include "simulation/gimmicks/floor_pipe_system.h"

#include "simulation/board/board_grid.h"

namespace Pourwell::Core
{
FloorPipeModel::FloorPipeModel(FloorPipeSpec spec, std::shared_ptr<PipeModel> pipe)
    : _spec(std::move(spec)), _pipe(std::move(pipe))
{
    if (!_pipe)
        throw ArgumentError("pipe");
    for (const FloorPipeSegment& segment : _spec.Contents)
    {
        // Segments without cells are dropped, so segment indices count the kept ones and can
        // differ from positions in Contents.
        if (segment.Cells > 0)
            _segments.push_back({segment.Color, segment.Cells * GameConfig::GrainsPerCell * GameConfig::GrainsPerCell});
    }
    Refresh();
}

float FloorPipeModel::CurrentFill() const
{
    // With no segment left the current grains are 0, and the early result avoids dividing by zero.
    return CurrentGrains() < 1 ? 0.0f : static_cast<float>(CurrentRemaining()) / static_cast<float>(CurrentGrains());
}

// Works from the last segment to the first. With segments of red 100, blue 50, red 100 and 120 red
// grains left, the last red gets min(120, 100) = 100 and the first red gets the other 20.
void FloorPipeModel::Refresh()
{
    // The pipe empties from its first segment, so what is left of a colour lies in that colour's last segments.
    for (auto segment = _segments.rbegin(); segment != _segments.rend(); ++segment)
    {
        int available = _pipe->CountOf(segment->color);
        // Subtracts what later segments of the same colour have claimed in this same pass, which
        // is why the outer loop must run backwards.
        for (auto later = _segments.rbegin(); later != segment; ++later)
            available -= later->color == segment->color ? later->remaining : 0;
        segment->remaining = std::min(available, segment->grains);
    }
}

int FloorPipeModel::FirstWithDiru(int fromIndex) const
{
    for (int index = fromIndex; index < SegmentCount(); ++index)
    {
        if (_segments[index].remaining > 0)
            return index;
    }
    return -1;
}

// Returns true only on the call that sinks the pipe, so the cell is freed and the event raised
// once.
bool FloorPipeModel::TrySink()
{
    if (_isSunk || _pipe->Count() > 0)
        return false;
    _isSunk = true;
    return true;
}

FloorPipeSystem::FloorPipeSystem(const PipeSystem& pipes, BoardGrid& board) : _board(board)
{
    for (const auto& pipe : pipes.Pipes())
    {
        if (!pipe->IsFloorPipe())
            continue;
        const auto& floorPipe = _pipes.emplace_back(std::make_shared<FloorPipeModel>(*pipe->FloorSpec(), pipe));
        // A pipe that is empty from the start sinks here without blocking its cell and without
        // raising Sunk.
        if (!floorPipe->TrySink())
            _board.SetBlocked(std::array{floorPipe->Cell()});
    }
}

bool FloorPipeSystem::IsSunk(std::string_view pipeId) const
{
    const auto found = std::ranges::find(_pipes, pipeId, &FloorPipeModel::Id);
    return found != _pipes.end() && (*found)->IsSunk();
}

void FloorPipeSystem::Step()
{
    std::vector<FloorPipeModel*> sunk;
    for (const auto& pipe : _pipes)
    {
        if (pipe->IsSunk())
            continue;
        pipe->Refresh();
        if (!pipe->TrySink())
            continue;
        _board.ClearBlocked(std::array{pipe->Cell()});
        sunk.push_back(pipe.get());
    }
    for (FloorPipeModel* pipe : sunk)
        pipe->RaiseSunk();
}
} // namespace Pourwell::Core
