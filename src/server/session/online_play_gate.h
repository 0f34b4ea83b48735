#pragma once

#include "base/enum.h"
#include "base/event.h"
#include "engine/tasks/task.h"

namespace Pourwell::Server
{
POURWELL_ENUM(OnlinePlayState, CheckingServerTime, Online, Offline);

/// Measures the clock against the server, and answers whether that worked.
using TimeSynchronizer = std::function<Task<bool>(std::stop_token)>;

/// Whether the game may be played: only with a network and a clock that the server has confirmed.
class OnlinePlayGate
{
public:
    OnlinePlayState State() const { return _state; }
    bool IsBlocked() const { return _state != OnlinePlayState::Online; }

    /// Even with a network the gate closes, until the clock is confirmed again.
    void ReportNetworkAvailability(bool available);
    void ReportServerTimeSynchronized();

    Event<OnlinePlayState> StateChanged;

private:
    void SetState(OnlinePlayState state);

    OnlinePlayState _state = OnlinePlayState::CheckingServerTime;
};

/// Takes a gate through one validation.
class OnlinePlayCoordinator
{
public:
    explicit OnlinePlayCoordinator(OnlinePlayGate& gate) : _gate(gate) {}

    Task<bool> ValidateAsync(bool networkAvailable, TimeSynchronizer synchronizeServerTime, std::stop_token cancel);

private:
    OnlinePlayGate& _gate;
};

/// The waits between failed validations.
class OnlineRetryBackoff
{
public:
    static constexpr float InitialSeconds = 2.0f;
    static constexpr float MaxSeconds = 30.0f;

    float NextDelaySeconds();
    void Reset() { _nextSeconds = InitialSeconds; }

private:
    float _nextSeconds = InitialSeconds;
};
} // namespace Pourwell::Server
