/*
 * Keeps the login, the server clock and the synced data going after boot. Boot failures enter
 * through RetryLoginInBackground and a regained focus through TryReconnect; both end in
 * StartBackgroundLogin, which allows a follow-up to merge stats, reconcile the cloud save and
 * raise Reconnected. Time comes from the injected source or from socket greetings and is applied
 * to ServerTime, after which heart timestamps from the future are pulled back. The end of
 * maintenance and the Reconnected event are shared through EngineState.
 */
#include "server/session/game_server_session.h"

#include "app/application_event_system.h"
#include "app/player/player_data.h"
#include "app/save/save_controller.h"
#include "base/log.h"
#include "engine/system/application.h"
#include "engine/tasks/wait.h"
#include "server/game_server.h"
#include "server/server_hooks.h"
#include "server/session/online_play_runtime.h"
#include "server/session/session_expiry_runtime.h"
#include "server/socket/game_socket_runtime.h"
#include "server/time/server_time.h"

namespace Pourwell::Server
{
namespace
{
struct SessionStatics
{
    std::int64_t maintenanceEndsAtMs = 0;
    Event<> reconnected;
};

// Saves only when the hook reports a change. After an account switch it is told to replace the
// local values rather than merge them.
void MergeServerStats()
{
    const auto& merge = ServerHooks::Get().mergeServerSummaries;
    if (merge && merge(GameServer::GetInt(PlayerField::firsttrywins), GameServer::GetInt(PlayerField::longestwinstreak),
                       GameServer::AccountChanged()))
        SaveController::Save(true);
}

/// Undoes a refill timer that was started under a device clock that ran ahead.
void ClampFutureHeartTimestamp()
{
    // Without a synced clock there is nothing reliable to compare with, and without player data
    // nothing to correct.
    if (!ServerTime::IsSynced() || !PlayerData::IsInitialized())
        return;
    const std::int64_t now = ServerTime::NowUnix();
    // With a server time of 4000, a stored 5000 is set back to 4000, while 3900 stays.
    if (PlayerData::LastHeartUsedTime() <= now)
        return;
    Log::Warning("[GameServer] 하트 타임스탬프가 서버 시간보다 미래다 — 되돌린다 ({0} → {1})",
                 PlayerData::LastHeartUsedTime(), now);
    PlayerData::SetLastHeartUsedTime(now);
    SaveController::Save(true);
}

void ScheduleCloudUpload()
{
    if (const auto& schedule = ServerHooks::Get().scheduleCloudUpload)
        schedule();
}

void OnAppStateBackground()
{
    ScheduleCloudUpload();
    GameServer::FlushOnBackground();
}

void OnApplicationQuitting()
{
    ScheduleCloudUpload();
    // An active socket is stopped; without one, leaving is reported through GameServer instead.
    if (GameSocketRuntime::IsPushActive())
        GameSocketRuntime::Stop();
    else
        GameServer::NotifyAway();
}

/// An expired session calls it off, and so does an account conflict, which is not for the background to resolve.
Task<> RetryLoginAsync(BootLoginDecision decision, int failedAttempts, std::stop_token cancel)
{
    // Leaves the loop without an error once the policy stops asking for a retry, so a normal
    // return does not prove a login. With one earlier failure, the next one is judged as the
    // second.
    while (decision.Step == BootLoginStep::Retry)
    {
        co_await Wait::RealSeconds(decision.DelaySeconds, cancel);
        // Checked after the wait, as the session may have expired during it.
        if (SessionExpiryRuntime::IsExpired())
            throw CancelledError();
        try
        {
            co_await GameServer::LoginAsync(false, false, cancel);
            co_return;
        }
        catch (const CancelledError&)
        {
            throw;
        }
        catch (const AccountConflictException& error)
        {
            Log::Warning("[GameServer] 백그라운드 재로그인 중단(계정 충돌): {0}", error);
            throw CancelledError();
        }
        catch (const std::exception& error)
        {
            decision = GameServerSession::JudgeLoginFailure(&error, ++failedAttempts);
            Log::Warning("[GameServer] 백그라운드 재로그인 실패({0}회): {1}", failedAttempts, DescribeError(error));
        }
    }
}

Task<> ReconnectAsync(std::stop_token cancel)
{
    try
    {
        co_await GameServer::LoginAsync(false, false, cancel);
    }
    catch (const CancelledError&)
    {
        throw;
    }
    catch (const std::exception& error)
    {
        // Called for its side effect of recording the end of maintenance, which TryReconnect
        // consults later. The decision is dropped, because this path makes a single attempt.
        GameServerSession::JudgeLoginFailure(&error, 1);
        Log::Warning("[GameServer] 재로그인 실패 — 서버 없이 계속: {0}", DescribeError(error));
        throw CancelledError();
    }
}

/// A background login that was called off ends this too.
Task<> OnLoginRecoveredAsync(Task<> login, std::stop_token cancel)
{
    co_await login;
    // RetryLoginAsync can also return after giving up, so the login itself has to be checked.
    if (!GameServer::IsLoggedIn())
        co_return;
    Log::Info("[GameServer] 서버 복구 — 재로그인 성공");
    MergeServerStats();
    try
    {
        if (const auto& reconcile = ServerHooks::Get().reconcileCloudSave)
            co_await reconcile(cancel);
    }
    catch (const CancelledError&)
    {
        throw;
    }
    catch (const std::exception& error)
    {
        Log::Warning("[GameServer] 복구 뒤 클라우드 동기화 실패 — 건너뛴다: {0}", DescribeError(error));
    }
    GameServerSession::Reconnected().Raise();
}
} // namespace

// The time sources are nested: the socket with the session check behind it, and the CDN as the
// outer fallback.
GameServerSession::GameServerSession()
    : GameServerSession(std::make_unique<FallbackTimeApi>(
          std::make_unique<SocketFirstTimeApi>(GameSocketRuntime::WaitServerTimeAsync,
                                               std::make_unique<SessionCheckTimeApi>()),
          std::make_unique<CdnTimeApi>()))
{
}

GameServerSession::GameServerSession(std::unique_ptr<IServerTimeApi> timeApi) : _timeApi(std::move(timeApi)) {}

GameServerSession& GameServerSession::Instance()
{
    return EngineState<GameServerSession>();
}

Task<> GameServerSession::InitializeAsync(std::stop_token cancel)
{
    Application::FocusChanged().Add(this, &GameServerSession::OnFocusChanged);
    ApplicationEventSystem::OnAppStateBackground.Add(&OnAppStateBackground);
    Application::Quitting().Add(&OnApplicationQuitting);
    GameSocketRuntime::Router().ServerTime.Add(this, &GameServerSession::OnSocketGreeting);

    MergeServerStats();
    const auto synchronize = std::bind_front(&GameServerSession::SyncTimeAsync, this);
    // The clamp is skipped when the wait was cancelled.
    if (!co_await Wait::WasCancelled(OnlinePlayRuntime::WaitUntilReadyAsync(synchronize, cancel)))
        ClampFutureHeartTimestamp();
}

Task<bool> GameServerSession::SyncTimeAsync(std::stop_token cancel)
{
    try
    {
        const IServerTimeApi::Answer answer = co_await _timeApi->GetServerTimeAsync(cancel);
        // Succeeds only if there is an answer, its time is positive and ServerTime accepts it. An
        // ApiException becomes false, while other exceptions, cancellation included, pass through.
        co_return answer && answer->epochMs > 0 && ServerTime::Apply(answer->epochMs);
    }
    catch (const ApiException& error)
    {
        Log::Warning("[GameServer] 서버 시간 동기화 실패: {0}", error.RawCode());
        co_return false;
    }
}

Task<> GameServerSession::RevalidateAsync(std::stop_token cancel)
{
    return OnlinePlayRuntime::RevalidateAsync(std::bind_front(&GameServerSession::SyncTimeAsync, this), cancel);
}

void GameServerSession::RetryLoginInBackground(BootLoginDecision decision, int failedAttempts)
{
    // The running check keeps a second login from starting beside the first.
    if (decision.Step == BootLoginStep::Retry && !GameServer::IsLoggedIn() && !_backgroundLogin.IsRunning())
        StartBackgroundLogin(RetryLoginAsync(decision, failedAttempts, Application::ExitToken()));
}

BootLoginDecision GameServerSession::JudgeLoginFailure(const std::exception* error, int failedAttempts)
{
    // The cast yields null both for a null error and for one that did not come from the API;
    // either is judged as Unknown with no server-given delay.
    const auto* refusal = dynamic_cast<const ApiException*>(error);
    if (!refusal)
        return BootLoginPolicy::Decide(ApiErrorCode::Unknown, failedAttempts, 0);
    if (refusal->Code() == ApiErrorCode::Maintenance)
        RecordMaintenance(refusal->EndsAtMs());
    return BootLoginPolicy::Decide(refusal->Code(), failedAttempts, refusal->RetryAfterSec());
}

void GameServerSession::RecordMaintenance(std::int64_t endsAtMs)
{
    // Keeps the later end: with 5000 recorded, a report of 3000 or 0 changes nothing.
    // SetMaintenanceEndsAtMs can still lower it.
    SetMaintenanceEndsAtMs(std::max(MaintenanceEndsAtMs(), endsAtMs));
}

std::int64_t GameServerSession::MaintenanceEndsAtMs()
{
    return EngineState<SessionStatics>().maintenanceEndsAtMs;
}

void GameServerSession::SetMaintenanceEndsAtMs(std::int64_t endsAtMs)
{
    EngineState<SessionStatics>().maintenanceEndsAtMs = endsAtMs;
}

Event<>& GameServerSession::Reconnected()
{
    return EngineState<SessionStatics>().reconnected;
}

void GameServerSession::OnFocusChanged(bool focused)
{
    if (!focused)
    {
        // Both ends of the pause are read from the device clock, so a server sync in between does
        // not distort its length.
        _pausedAtDeviceUnix = ServerTime::DeviceUnix();
        return;
    }
    TryReconnect();
    // Taking the value also resets it, so a focus gain without a loss before it finds no recorded
    // pause.
    const std::int64_t pausedAt = std::exchange(_pausedAtDeviceUnix, ResumeResyncPolicy::NoPauseRecorded);
    if (ResumeResyncPolicy::ShouldResync(pausedAt, ServerTime::DeviceUnix()))
        ResyncTimeAsync(Application::ExitToken());
}

/// Each connection of the socket opens with the server's time. Once the clock has been measured, a later greeting
/// measures it again: the server may have been down meanwhile and come back with another clock, which a game that
/// stays in the foreground would otherwise only learn at its next start.
void GameServerSession::OnSocketGreeting(std::int64_t serverMs)
{
    if (!ServerTime::IsSynced() || serverMs < 1)
        return;
    ServerTime::Apply(serverMs);
    // The new clock may be behind the old one, which can put a stored heart time in the future.
    ClampFutureHeartTimestamp();
}

void GameServerSession::TryReconnect()
{
    if (ServerReconnectPolicy::ShouldAttempt(GameServer::IsInitialized(), GameServer::IsLoggedIn(),
                                             SessionExpiryRuntime::IsExpired(), _backgroundLogin.IsRunning(),
                                             ServerTime::NowUnix() * MillisecondsPerSecond, MaintenanceEndsAtMs()))
        StartBackgroundLogin(ReconnectAsync(Application::ExitToken()));
}

void GameServerSession::StartBackgroundLogin(Task<> login)
{
    // The same task is stored for the running checks and awaited by the follow-up. The field
    // covers the login alone, not the sync after it.
    _backgroundLogin = login;
    OnLoginRecoveredAsync(login, Application::ExitToken());
}

Task<> GameServerSession::ResyncTimeAsync(std::stop_token cancel)
{
    // The clamp has to wait for the new measurement, or it would compare with the clock from
    // before the pause.
    co_await RevalidateAsync(cancel);
    ClampFutureHeartTimestamp();
}
} // namespace Pourwell::Server
