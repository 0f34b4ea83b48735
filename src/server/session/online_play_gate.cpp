/*
 * The gate opens only by a confirmed clock; any report about the network closes it, and the
 * coordinator makes both reports in that order.
 */
#include "server/session/online_play_gate.h"

namespace Pourwell::Server
{
void OnlinePlayGate::ReportNetworkAvailability(bool available)
{
    SetState(available ? OnlinePlayState::CheckingServerTime : OnlinePlayState::Offline);
}

void OnlinePlayGate::ReportServerTimeSynchronized()
{
    SetState(OnlinePlayState::Online);
}

void OnlinePlayGate::SetState(OnlinePlayState state)
{
    // The new state is stored before the event, so handlers can read it from the gate. A repeated
    // state raises nothing.
    if (std::exchange(_state, state) != state)
        StateChanged.Raise(state);
}

Task<bool> OnlinePlayCoordinator::ValidateAsync(bool networkAvailable, TimeSynchronizer synchronizeServerTime,
                                                std::stop_token cancel)
{
    _gate.ReportNetworkAvailability(networkAvailable);
    if (!networkAvailable || !co_await synchronizeServerTime(cancel))
        co_return false;
    _gate.ReportServerTimeSynchronized();
    co_return true;
}

float OnlineRetryBackoff::NextDelaySeconds()
{
    // Returns the current wait and doubles the next: 2, 4, 8, 16, 30, 30.
    return std::exchange(_nextSeconds, std::min(2.0f * _nextSeconds, MaxSeconds));
}
} // namespace Pourwell::Server
