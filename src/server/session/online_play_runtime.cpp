/*
 * Runs one loop on an object that outlives scenes, and lets it drive the shared gate. Each round
 * looks at the network and, while the gate is closed, measures the clock through the function that
 * a caller handed in. The gate's event and every late update then freeze the game or let it go on.
 * An expired session halts the measuring and lifts the freeze, so that its popup can be used.
 */
#include "server/session/online_play_runtime.h"

#include "base/log.h"
#include "engine/canvas/ui_input.h"
#include "engine/scene/templates.h"
#include "engine/system/device.h"
#include "engine/system/engine_state.h"
#include "engine/tasks/wait.h"
#include "server/api/api_exception.h"
#include "server/session/session_expiry_runtime.h"

namespace Pourwell::Server
{
OnlinePlayGate& OnlinePlayRuntime::Gate()
{
    return EngineState<OnlinePlayGate>();
}

void OnlinePlayRuntime::StartMonitoring()
{
    // With no function ever handed in, the loop can only report the network, and the gate stays
    // closed.
    EnsureRunner({});
}

Task<> OnlinePlayRuntime::WaitUntilReadyAsync(TimeSynchronizer synchronizeServerTime, std::stop_token cancel)
{
    EnsureRunner(std::move(synchronizeServerTime));
    return Wait::While([] { return Gate().IsBlocked(); }, cancel);
}

Task<> OnlinePlayRuntime::RevalidateAsync(TimeSynchronizer synchronizeServerTime, std::stop_token cancel)
{
    EnsureRunner(std::move(synchronizeServerTime));
    Gate().ReportNetworkAvailability(Device::IsNetworkReachable());
    // The empty function leaves the one stored above in place.
    return WaitUntilReadyAsync({}, cancel);
}

void OnlinePlayRuntime::EnsureRunner(TimeSynchronizer synchronizeServerTime)
{
    auto& runner = EngineState<Ref<OnlinePlayRuntime>>();
    if (!runner)
    {
        SceneObject& object = SceneObject::Create("@OnlinePlayRuntime");
        object.KeepAcrossScenes();
        runner = &object.Add<OnlinePlayRuntime>();
        runner->CreateBlocker();
    }
    if (synchronizeServerTime)
        runner->_synchronizeServerTime = std::move(synchronizeServerTime);
    // One loop at a time: a running one picks up the new function in its next round, and one that
    // has ended is started anew.
    if (!runner->_loop.IsRunning())
        runner->_loop = runner->RunAsync(runner->DestroyToken());
}

void OnlinePlayRuntime::OnEnable()
{
    Gate().StateChanged.Add(this, &OnlinePlayRuntime::OnStateChanged);
    // The popup of an expired session must be usable.
    SessionExpiryRuntime::Expired().Add(this, &OnlinePlayRuntime::RestoreFromBlock);
}

void OnlinePlayRuntime::OnDisable()
{
    Gate().StateChanged.Remove(this);
    SessionExpiryRuntime::Expired().Remove(this);
}

void OnlinePlayRuntime::OnLateUpdate()
{
    EnforceBlock();
}

void OnlinePlayRuntime::OnStateChanged(OnlinePlayState state)
{
    if (state != OnlinePlayState::Online)
    {
        EnforceBlock();
        return;
    }
    // Does nothing at the first opening, as nothing has been frozen before it.
    RestoreFromBlock();
    _hasEnteredOnline = true;
}

void OnlinePlayRuntime::CreateBlocker()
{
    if (const Ref<SceneObject> blocker = Templates::Instantiate(BlockerResourcePath, &Object()))
        blocker->SetName("OnlinePlayBlocker");
    else
        Log::Error("[OnlinePlay] 오프라인 팝업 로드 실패: {0}", BlockerResourcePath);
}

Task<> OnlinePlayRuntime::RunAsync(std::stop_token cancel)
{
    while (true)
    {
        const float seconds = co_await RunRoundAsync(cancel);
        co_await Wait::RealSeconds(seconds, cancel);
    }
}

Task<float> OnlinePlayRuntime::RunRoundAsync(std::stop_token cancel)
{
    const bool reachable = Device::IsNetworkReachable();
    // An open gate is only watched for a lost network; the clock is not measured again until
    // something closes it.
    if (!Gate().IsBlocked())
    {
        if (!reachable)
            Gate().ReportNetworkAvailability(false);
    }
    else if (!SessionExpiryRuntime::IsExpired())
    {
        if (!reachable || !_synchronizeServerTime)
            Gate().ReportNetworkAvailability(reachable);
        else if (!co_await TryValidateAsync(cancel))
            co_return _retryBackoff.NextDelaySeconds();
    }
    // Reached by every round but a failed validation. Being offline also resets the waits, so the
    // network's return is noticed within about half a second and the next failures start again at
    // 2 seconds.
    _retryBackoff.Reset();
    co_return ReachabilityPollSeconds;
}

Task<bool> OnlinePlayRuntime::TryValidateAsync(std::stop_token cancel)
{
    try
    {
        co_return co_await _coordinator.ValidateAsync(Device::IsNetworkReachable(), _synchronizeServerTime, cancel);
    }
    catch (const CancelledError&)
    {
        // A cancelled round must end the loop, not count as a failure to be tried again.
        throw;
    }
    catch (const std::exception& error)
    {
        Log::Warning("[OnlinePlay] 서버시간 검증 예외: {0}", DescribeError(error));
        // The network may have gone during the measurement; this turns the state to Offline in
        // that case.
        Gate().ReportNetworkAvailability(Device::IsNetworkReachable());
        co_return false;
    }
}

/// Runs every frame too, since others may set the time scale or switch the input on again.
void OnlinePlayRuntime::EnforceBlock()
{
    // Before the first opening the game is not frozen, since start-up is still waiting for the
    // gate.
    if (!_hasEnteredOnline || !Gate().IsBlocked() || SessionExpiryRuntime::IsExpired())
        return;
    // A time scale that another set since the last frame, as a pause that ended meanwhile, is the one to go back to.
    if (!_timeScaleBeforeBlock || Time::Scale() > 0.0f)
        _timeScaleBeforeBlock = Time::Scale();
    // The next frame reads this 0 and keeps the stored scale. Frozen from 1, it goes back to 1; if
    // something sets 0.5 meanwhile, it goes back to 0.5.
    Time::SetScale(0.0f);
    if (UiInput::IsEnabled())
    {
        // Remembers that the input was on, so that input which another had switched off is not
        // switched on at the end.
        _blockedInput = true;
        UiInput::SetEnabled(false);
    }
}

void OnlinePlayRuntime::RestoreFromBlock()
{
    // Emptying the stored values makes a second call harmless, as when the session expires and the
    // gate opens later.
    if (const std::optional<float> scale = std::exchange(_timeScaleBeforeBlock, std::nullopt))
        Time::SetScale(*scale);
    if (std::exchange(_blockedInput, false))
        UiInput::SetEnabled(true);
}
} // namespace Pourwell::Server
