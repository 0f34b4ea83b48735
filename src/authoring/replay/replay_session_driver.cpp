/*
 * Advances a session by fixed ticks and remembers the last tick at which anything moved. Session
 * events and the polled pipe totals both refresh that mark, and the wait for an event measures its
 * stall against it. Containers that fill during an update are only queued, and leave the board
 * once the update has returned.
 */
#include "authoring/replay/replay_session_driver.h"

#include "simulation/session/game_session.h"

namespace Pourwell::Authoring
{
using namespace Core;

ReplaySessionDriver::ReplaySessionDriver(GameSession& session, SessionProjector& projector)
    : ReplayBoardBase(session, projector)
{
    session.DiruSuctioned.Add(this, &ReplaySessionDriver::NoteProgress);
    session.DiruReceived.Add(this, &ReplaySessionDriver::NoteProgress);
    session.ContainerFilled.Add(this, [this](ContainerModel& container) { _filled.push_back(container.Id()); });
}

bool ReplaySessionDriver::Done() const
{
    return _session.State().HasEnded();
}

void ReplaySessionDriver::StepOnce()
{
    _session.Update(GameSession::FixedTick);
    ++_tick;

    int discharged = 0;
    for (const auto& pipe : _session.Pipes().Pipes())
        discharged += pipe->TotalDischarged();
    // The exchange stores the new total and yields the old one: 40 then 43 counts as progress, 43
    // then 43 does not.
    if (std::exchange(_pipeDischarged, discharged) != discharged || _session.IsPrinting())
        NoteProgress();
    if (!_filled.empty())
        RemoveFilled();
}

void ReplaySessionDriver::StepTicks(int ticks)
{
    for (int step = 0; step < ticks && !Done(); ++step)
        StepOnce();
}

ReplayWaitResult ReplaySessionDriver::WaitForEvent(int stallTicks, int maxTicks)
{
    _filledSinceWait = false;
    while (!Done() && _tick < maxTicks)
    {
        StepOnce();
        if (_filledSinceWait)
            return ReplayWaitResult::Filled;
        if (_tick - _lastProgressTick >= stallTicks && _session.Pellets().Count() == 0 &&
            !_session.HasPendingTransfers())
            return ReplayWaitResult::Stalled;
    }
    return ReplayWaitResult::Done;
}

void ReplaySessionDriver::RemoveFilled()
{
    // The list is emptied before the loop, so an id queued during a removal waits for the next
    // step.
    for (const int id : std::exchange(_filled, {}))
    {
        _session.RemoveFilledContainer(id);
        _projector.MarkRemoved(id);
    }
    _filledSinceWait = true;
    NoteProgress();
    Filled.Raise();
}
} // namespace Pourwell::Authoring
