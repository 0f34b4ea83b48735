/*
 * Gathers the grids to step in a tick, then steps them on the calling thread or across a worker
 * pool and sums their moves. Adding a grid only records a piece and updates running totals; Run
 * picks the path from those totals and clears them with the pieces, so each tick must add its
 * grids afresh. The pool alone outlives a tick.
 */
#include "simulation/session/grid_steps.h"

#include <algorithm>

namespace Pourwell::Core
{
namespace
{
/// The cells that a grid's steps of a tick may visit.
int64_t CellsOf(const DiruGrid& grid, int steps)
{
    // Widened to 64 bits before multiplying, so the product is not formed in int. A 200 by 150
    // grid stepped once gives 30000, which counts as large.
    return int64_t{grid.Width()} * grid.Height() * steps;
}

bool IsMoving(const DiruGrid& grid)
{
    return !grid.IsSettled() && grid.Count() > 0;
}

int WorkersForThisMachine()
{
    // hardware_concurrency may return 0 when unknown; that gives -1, clamped to no workers. Eight
    // threads give 7, clamped to 2.
    const int others = static_cast<int>(std::thread::hardware_concurrency()) - 1;
    return std::clamp(others, 0, GridSteps::MaxWorkers);
}
} // namespace

void GridSteps::Piece::Step()
{
    if (frame)
    {
        // The grid's last count is read only after a step that returned true, so a stale count is
        // not added again.
        moves = frame->Step() ? frame->Grid().LastStepMoveCount() : 0;
        return;
    }
    moves = 0;
    // The first pass that returns false ends the loop and adds nothing.
    for (int pass = 0; pass < GameConfig::InteriorStepsPerTick && container->StepInterior(); ++pass)
        moves += container->Interior().LastStepMoveCount();
}

void GridSteps::AddFrame(IFrame& frame)
{
    const DiruGrid& grid = frame.Grid();
    for (const Piece& earlier : _pieces)
        _hasSharedGrid = _hasSharedGrid || (earlier.frame && &earlier.frame->Grid() == &grid);
    Add({.frame = &frame}, grid, 1);
}

void GridSteps::AddInterior(ContainerModel& container)
{
    Add({.container = &container}, container.Interior(), GameConfig::InteriorStepsPerTick);
}

void GridSteps::Add(Piece piece, const DiruGrid& grid, int steps)
{
    const int64_t cells = CellsOf(grid, steps);
    const bool isLarge = cells >= LargeGridCells;
    _cells += cells;
    _largeGridsIfAllMoved += isLarge ? 1 : 0;
    if (IsMoving(grid))
    {
        _movingCells += cells;
        _largeGrids += isLarge ? 1 : 0;
    }
    _pieces.push_back(piece);
}

bool GridSteps::IsWorthHandingOut(int64_t movingCells, int largeGrids)
{
    return largeGrids >= 2 && movingCells >= SideBySideCells;
}

bool GridSteps::IsSideBySide() const
{
    return !_hasSharedGrid && std::ssize(_pieces) <= WorkerPool::MaxPieces &&
           IsWorthHandingOut(_movingCells, _largeGrids);
}

void GridSteps::MakeWorkersIfWorthIt()
{
    if (!_hasSharedGrid && IsWorthHandingOut(_cells, _largeGridsIfAllMoved))
        Pool();
    Forget();
}

int GridSteps::Run()
{
    // The work is judged first, so a small tick does not create the pool. A pool without workers
    // falls back to this thread.
    const bool sideBySide = IsSideBySide() && Pool().Workers() > 0;
    try
    {
        if (sideBySide)
        {
            // Each index steps a different piece, which writes its own moves, and the vector does
            // not change size meanwhile, so the sum needs no lock.
            const auto stepPiece = [this](int index) { _pieces[static_cast<size_t>(index)].Step(); };
            Pool().RunEach(static_cast<int>(_pieces.size()), stepPiece);
        }
        else
            StepOnThisThread();
    }
    catch (...)
    {
        // The pieces hold raw pointers to this tick's grids, so they are dropped on failure too.
        Forget();
        throw;
    }

    int moves = 0;
    for (const Piece& piece : _pieces)
        moves += piece.moves;
    Forget();
    return moves;
}

void GridSteps::Forget()
{
    _pieces.clear();
    _movingCells = 0;
    _largeGrids = 0;
    _cells = 0;
    _largeGridsIfAllMoved = 0;
    _hasSharedGrid = false;
}

void GridSteps::StepOnThisThread()
{
    for (Piece& piece : _pieces)
        piece.Step();
}

WorkerPool& GridSteps::Pool()
{
    if (!_workers)
        _workers = std::make_unique<WorkerPool>(WorkersForThisMachine());
    return *_workers;
}
} // namespace Pourwell::Core
