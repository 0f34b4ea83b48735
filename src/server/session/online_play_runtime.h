#pragma once

#include "engine/scene/component.h"
#include "server/session/online_play_gate.h"

namespace Pourwell::Server
{
/// Watches the network, keeps the gate's verdict true, and freezes the game whenever the gate closes after it has
/// once been open.
class OnlinePlayRuntime : public Component
{
public:
    static constexpr const char* BlockerResourcePath = "Prefabs/UI/OnlinePlayBlocker";
    static constexpr float ReachabilityPollSeconds = 0.5f;

    static OnlinePlayGate& Gate();
    static void StartMonitoring();
    /// Ends when the gate is open, however long that takes.
    static Task<> WaitUntilReadyAsync(TimeSynchronizer synchronizeServerTime, std::stop_token cancel = {});
    /// Closes the gate first.
    static Task<> RevalidateAsync(TimeSynchronizer synchronizeServerTime, std::stop_token cancel = {});

private:
    static void EnsureRunner(TimeSynchronizer synchronizeServerTime);

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnStateChanged(OnlinePlayState state);

    void CreateBlocker();
    Task<> RunAsync(std::stop_token cancel);
    /// Answers the seconds until the next round.
    Task<float> RunRoundAsync(std::stop_token cancel);
    Task<bool> TryValidateAsync(std::stop_token cancel);
    void EnforceBlock();
    void RestoreFromBlock();

    OnlinePlayCoordinator _coordinator{Gate()};
    OnlineRetryBackoff _retryBackoff;
    TimeSynchronizer _synchronizeServerTime;
    Task<> _loop;
    /// Set while the game is frozen.
    std::optional<float> _timeScaleBeforeBlock;
    bool _blockedInput = false;
    bool _hasEnteredOnline = false;
};
} // namespace Pourwell::Server
