#pragma once

#include "simulation/containers/container_model.h"
#include "simulation/frames/frame.h"
#include "simulation/session/worker_pool.h"

#include <memory>
#include <vector>

namespace Pourwell::Core
{
/// A tick's steps of a board's grids: a frame's one step, a container interior's passes. No two of these grids share a
/// cell, a generator or anything else that a step reads or writes, so once a tick holds enough work to repay handing
/// it out, they are stepped side by side on a few worker threads made once. Each grid's own steps keep their order and
/// the moves are summed in the order in which the grids were added, so a tick ends the same on any thread.
class GridSteps
{
public:
    /// The cells that a tick's moving grids must hold between them before they are stepped side by side: below it,
    /// waking the workers costs more than they save.
    static constexpr int64_t SideBySideCells = 60000;
    /// The cells that a grid's steps of a tick must visit for it to count as large. A smaller grid costs less to step
    /// than to bring into another processor's cache, so a tick is handed out only with two large grids or more.
    static constexpr int64_t LargeGridCells = 25000;
    /// A phone's other cores draw the game.
    static constexpr int MaxWorkers = 2;

    void AddFrame(IFrame& frame);
    void AddInterior(ContainerModel& container);
    /// Steps the grids added since the last Run and returns their moves.
    int Run();
    /// Makes the workers now where the grids added could be worth stepping side by side once they move, so that no
    /// tick pays for making them, and forgets the grids.
    void MakeWorkersIfWorthIt();

    /// The workers, once a board large enough to need them has made them; none before.
    int WorkerCount() const { return _workers ? _workers->Workers() : 0; }

    /// Whether a tick whose grids hold these moving cells, in that many large grids, is stepped side by side.
    static bool IsWorthHandingOut(int64_t movingCells, int largeGrids);

private:
    struct Piece
    {
        IFrame* frame = nullptr;
        ContainerModel* container = nullptr;
        int moves = 0;

        void Step();
    };

    void Add(Piece piece, const DiruGrid& grid, int steps);
    /// Whether the grids added are worth handing out, and may be.
    bool IsSideBySide() const;
    void StepOnThisThread();
    /// Of the grids added, for the next tick.
    void Forget();
    WorkerPool& Pool();

    std::vector<Piece> _pieces;
    /// Of the grids added that can move.
    int64_t _movingCells = 0;
    int _largeGrids = 0;
    /// The same, as if every grid moved.
    int64_t _cells = 0;
    int _largeGridsIfAllMoved = 0;
    /// Two frames added that are one grid, which only one thread at a time may step.
    bool _hasSharedGrid = false;
    std::unique_ptr<WorkerPool> _workers;
};
} // namespace Pourwell::Core
