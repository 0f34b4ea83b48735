/*
 * Keeps one object alive across scenes that checks about twice a second whether the state of the
 * hearts has changed, and if so hands the coordinator a new target time. Starting builds the
 * platform and then the coordinator; stopping, which an expired session also triggers, withdraws
 * the target and destroys the object. Regained focus only raises the force flag, and the next late
 * update acts on it. A check goes no further until player data, server time and session are all
 * ready.
 */
#include "platform/notifications/push_notification_runtime.h"

#include "app/economy/heart_system.h"
#include "app/player/player_data.h"
#include "base/log.h"
#include "engine/scene/time.h"
#include "platform/platform_support.h"
#include "server/session/online_play_runtime.h"
#include "server/session/session_expiry_runtime.h"
#include "server/time/server_time.h"

namespace Pourwell::Platform
{
using Server::ServerTime;

namespace
{
Ref<PushNotificationRuntime>& Instance()
{
    return EngineState<Ref<PushNotificationRuntime>>();
}

void DestroyRunner()
{
    // The slot is emptied before the object is destroyed, so nothing that runs during the teardown
    // finds the dying runner through Instance().
    if (const Ref<PushNotificationRuntime> runner = std::exchange(Instance(), {}))
    {
        runner->SetActive(false);
        runner->Object().Destroy();
    }
}

bool IsGameReady()
{
    return PlayerData::IsInitialized() && ServerTime::IsSynced() && !Server::OnlinePlayRuntime::Gate().IsBlocked() &&
           !Server::SessionExpiryRuntime::IsExpired();
}
} // namespace

void PushNotificationRuntime::StartForCurrentPlayer()
{
    if (Instance())
    {
        Instance()->_force = true;
        return;
    }
    const bool started = Guarded("[Notifications] Initialization failed", [] {
        NotificationMediaSettings settings = NotificationMediaSettings::Load();
        SceneObject& object = SceneObject::Create("@PushNotifications");
        object.KeepAcrossScenes();
        Instance() = object.Add<PushNotificationRuntime>();
        Instance()->Begin(std::move(settings));
    });
    // If Begin throws, Instance() is already filled, so the half-built runner has to go, or the
    // next start would take it for a running one.
    if (!started)
        DestroyRunner();
}

void PushNotificationRuntime::StopForCurrentPlayer()
{
    // Must come before DestroyRunner, since the coordinator lives inside the component.
    if (Instance() && Instance()->_coordinator)
        Instance()->_coordinator->Reconcile(std::nullopt, true);
    DestroyRunner();
}

NotificationTestResult PushNotificationRuntime::ScheduleTest(int seconds)
{
    if (!Instance() || !Instance()->_platform)
        return {false, "알림 런타임이 아직 시작되지 않았습니다. 로그인 후 다시 시도해 주세요."};
    try
    {
        return Instance()->_platform->ScheduleTest(seconds);
    }
    catch (const std::exception& error)
    {
        return {false, "테스트 알림 예약 실패: " + ErrorTypeName(error)};
    }
}

void PushNotificationRuntime::OnLateUpdate()
{
    if (_suspended || (!_force && Time::RealNow() < _nextCheck))
        return;
    _nextCheck = Time::RealNow() + CheckIntervalSeconds;
    Reconcile();
}

void PushNotificationRuntime::OnApplicationPause(bool paused)
{
    // The focus handler must run while the old flag still stands: on a pause it makes one last
    // check, which a flag set first would suppress.
    OnApplicationFocus(!paused);
    _suspended = paused;
}

void PushNotificationRuntime::OnApplicationFocus(bool focused)
{
    if (focused)
        _force = true;
    else if (!_suspended)
        Reconcile();
}

void PushNotificationRuntime::Begin(NotificationMediaSettings settings)
{
    _platform.emplace(*this, std::move(settings), [this] { _force = true; });
    _platform->InitializeChannels();
    _coordinator.emplace(*_platform, [](const std::exception& error) {
        Log::Error("[Notifications] Reconcile failed: {0}", ErrorTypeName(error));
    });
    _platform->RequestPermissionIfNeeded();
    Server::SessionExpiryRuntime::Expired().Add(this, StopForCurrentPlayer);
}

void PushNotificationRuntime::Reconcile()
{
    if (!IsGameReady())
    {
        _snapshot.reset(); // Forces the first check once it is ready again.
        return;
    }
    // Returning here leaves the force flag raised, so the forced check still happens once the
    // permission request is over.
    if (!_coordinator || _platform->PermissionRequestInFlight())
        return;

    HeartSystem::RefreshHeart();
    const std::int64_t now = ServerTime::NowUnix();
    const HeartState state{PlayerData::Heart(), PlayerData::MaxHeart(), PlayerData::LastHeartUsedTime(),
                           now < PlayerData::HeartUnlimitedTime(), ServerTime::OffsetSeconds()};
    // Another offset moves the time on the device's clock, even if the hearts are full at the same server time.
    const bool force = std::exchange(_force, false) || !_snapshot || _snapshot->offsetSeconds != state.offsetSeconds;
    if (!force && state == _snapshot)
        return;

    // The interval is multiplied from minutes into seconds to match the Unix times: 30 becomes
    // 1800.
    const std::optional<std::int64_t> target = HeartNotificationPolicy::FullAt(
        state.hearts, state.maximum, state.lastHeartUsedTime, PlayerData::HeartUnlimitedTime(), now,
        PlayerData::HeartInterval * SecondsPerMinute);
    // A failed attempt leaves no snapshot, which forces another try at the next check.
    _snapshot = _coordinator->Reconcile(target, force) ? std::optional(state) : std::nullopt;
}
} // namespace Pourwell::Platform
