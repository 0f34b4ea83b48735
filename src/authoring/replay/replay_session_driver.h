#pragma once

#include "authoring/replay/replay_board.h"
#include "base/event.h"

namespace Pourwell::Authoring
{
POURWELL_ENUM(ReplayWaitResult, Filled, Stalled, Done);

/// Steps a session without any view: takes filled containers off the board, and notices when nothing flows.
class ReplaySessionDriver final : public ReplayBoardBase, public Tracked
{
public:
    ReplaySessionDriver(Core::GameSession& session, SessionProjector& projector);

    /// The steps run so far.
    int Tick() const { return _tick; }
    /// Cleared or failed.
    bool Done() const;

    void StepOnce();
    /// Stops early when Done.
    void StepTicks(int ticks);
    /// Stalled: nothing has flowed for stallTicks, and nothing is in flight.
    ReplayWaitResult WaitForEvent(int stallTicks, int maxTicks);

    /// After filled containers were removed.
    Event<> Filled;

private:
    void NoteProgress() { _lastProgressTick = _tick; }
    void RemoveFilled();

    int _tick = 0;
    int _lastProgressTick = 0;
    int _pipeDischarged = 0;
    /// Of the current tick.
    std::vector<int> _filled;
    bool _filledSinceWait = false;
};
} // namespace Pourwell::Authoring
