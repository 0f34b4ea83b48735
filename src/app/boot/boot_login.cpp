/*
 * Logs the player in at the start and after a reset, and turns what goes wrong into an outcome
 * that the boot can carry on with. Login tasks go through AttemptAsync, which answers an account
 * conflict with the guest login and hands other failures back as values. GameServerSession judges
 * such a failure, and a verdict of WaitForUser holds the boot in a popup loop until a login or
 * another verdict ends it. Whether the player is in is read from GameServer, since an attempt
 * without a failure does not prove it.
 */
#include "app/boot/boot_login.h"
#include "app/boot/drawing_preload.h"

#include "analytics/attribution_analytics_bridge.h"
#include "analytics/telemetry/telemetry_initializer.h"
#include "base/log.h"
#include "engine/system/application.h"
#include "engine/system/device.h"
#include "engine/tasks/wait.h"
#include "localization/loc_key.h"
#include "server/game_server.h"
#include "server/server_hooks.h"
#include "server/session/game_server_session.h"
#include "server/session/session_expiry_runtime.h"

namespace Pourwell
{
namespace
{
using Server::AccountConflictException;
using Server::ApiException;
using Server::BootLoginStep;
using Server::GameServer;
using Server::GameServerSession;

/// What went wrong with a login, other than an account conflict.
struct LoginFailure
{
    // For the log alone. It is empty when the failure is taken from LastLoginError instead of a
    // caught exception.
    std::string text;
    // Empty when the error was not an ApiException; the judge of the failure then gets a null
    // pointer.
    std::optional<ApiException> refusal;

    // The pointer leads into this object and is good only while the failure lives.
    const ApiException* Refusal() const { return refusal ? &*refusal : nullptr; }
};

/// Runs a step that may fail without consequence. A cancellation still goes to the caller.
Task<> WarnOnFailure(Task<> step, std::string failureFormat)
{
    try
    {
        co_await step;
    }
    catch (const CancelledError&)
    {
        throw;
    }
    catch (const std::exception& error)
    {
        Log::Warning(failureFormat, Server::DescribeError(error));
    }
}

Task<> WaitForNetworkAsync(std::stop_token cancel)
{
    co_await Wait::WasCancelled(Wait::Until(Device::IsNetworkReachable, cancel));
}

Task<> HandleAccountConflictAsync(AccountConflictException conflict, std::stop_token cancel)
{
    // The token is captured by copy, so that the hook may run the guest login at a moment of its
    // own choosing.
    const auto guestLogin = [cancel] { return GameServer::LoginAsync(false, true, cancel); };
    const auto& hold = BootLoginHooks::Get().holdConflict;
    co_await WarnOnFailure(hold ? hold(conflict, guestLogin) : guestLogin(),
                           "[Initializer] 409 게스트 폴백 로그인 실패: {0}");
}

/// Awaits a login, and falls back to the guest account on a conflict.
template <typename Answer>
Task<std::optional<LoginFailure>> AttemptAsync(Task<Answer> login, std::stop_token cancel)
{
    // Carries the conflict out of the handler, because C++ allows no co_await inside a catch
    // block.
    std::optional<AccountConflictException> conflict;
    try
    {
        // The answer of the login is dropped, so a launch login that returns false counts as no
        // failure here.
        co_await login;
    }
    catch (const CancelledError&)
    {
        throw;
    }
    catch (const AccountConflictException& error)
    {
        conflict = error;
    }
    catch (const ApiException& error)
    {
        co_return LoginFailure{error.ToString(), error};
    }
    catch (const std::exception& error)
    {
        co_return LoginFailure{error.what(), std::nullopt};
    }
    if (conflict)
        co_await HandleAccountConflictAsync(*conflict, cancel);
    // Also reached when the guest login failed and was merely logged, so callers must still ask
    // GameServer who is logged in.
    co_return std::nullopt;
}

/// The other device's session is never held against the player, who may try for as long as it lasts.
Task<> RetryWhileSessionIsBusy(BootLoginOutcome* outcome, std::stop_token cancel)
{
    while (outcome->decision.Step == BootLoginStep::WaitForUser)
    {
        co_await BootLoginHooks::Get().waitForRetry(cancel);
        co_await WaitForNetworkAsync(cancel);
        // The network wait comes back after a cancellation as well, so the token is checked before
        // another login is sent.
        ThrowIfCancelled(cancel);
        const auto failure = co_await AttemptAsync(GameServer::LoginAsync(false, false, cancel), cancel);
        if (!failure)
            co_return;
        // A session still active elsewhere leaves the count alone. From 1, three such refusals
        // keep it at 1, and a network error after them makes it 2.
        if (!failure->refusal || failure->refusal->Code() != Server::ApiErrorCode::SessionActive)
            ++outcome->failures;
        Log::Warning("[Initializer] 로그인 실패({0}회): {1}", outcome->failures, failure->text);
        // Any verdict but WaitForUser ends the loop, and the caller gets it with the count.
        outcome->decision = GameServerSession::JudgeLoginFailure(failure->Refusal(), outcome->failures);
    }
}

Task<BootLoginOutcome> WaitForOtherDeviceAsync(int failures, std::stop_token cancel)
{
    BootLoginOutcome outcome{{BootLoginStep::WaitForUser}, failures};
    // With no waitForRetry hook there is nobody to ask, so the verdict goes back unchanged and no
    // popup opens.
    const BootLoginHooks& hooks = BootLoginHooks::Get();
    if (!hooks.waitForRetry)
        co_return outcome;
    // It opens over the loading screen, before the boot has rendered the letters of the player's language.
    co_await DrawingPreload::TextLettersAsync(
        {LocKey::Session_BusyTitle, LocKey::Session_BusyDesc, LocKey::Session_Checking, LocKey::Common_Retry}, cancel);
    hooks.openSessionBusy();
    // A cancellation ends here instead of leaving the function, so the popup is closed in that
    // case too.
    co_await Wait::WasCancelled(RetryWhileSessionIsBusy(&outcome, cancel));
    hooks.closeSessionBusy();
    co_return outcome;
}

bool NeedsLogin()
{
    return GameServer::IsInitialized() && !GameServer::IsLoggedIn();
}

/// The launch login. Once the server has refused the session, the restart logs in afresh: the refused token is not
/// offered again.
Task<bool> LaunchLoginAsync(std::stop_token cancel)
{
    // Both conditions must hold for a fresh login: an expired session, and a running server
    // without a login. Otherwise the launch login that GameServer runs itself is awaited.
    if (!Server::SessionExpiryRuntime::IsExpired() || !NeedsLogin())
        co_return co_await GameServer::Initialized(cancel);
    co_await GameServer::LoginAsync(true, false, cancel);
    co_return GameServer::IsLoggedIn();
}
} // namespace

Task<BootLoginOutcome> BootLogin::EnsureLoggedInAsync(std::stop_token cancel)
{
    co_await WaitForNetworkAsync(cancel);
    std::optional<LoginFailure> failure = co_await AttemptAsync(LaunchLoginAsync(cancel), cancel);
    if (failure)
        Log::Warning("[Initializer] 게임 서버 로그인 실패: {0}", failure->text);
    // Also true when the game server was not initialized, and the default outcome then asks for no
    // retry.
    if (!NeedsLogin())
        co_return BootLoginOutcome{};

    // Nothing was caught, yet nobody is logged in: the launch login returned false or the guest
    // login failed. The server's last error stands in for the exception.
    if (!failure)
        failure = LoginFailure{{}, GameServer::LastLoginError()};
    // The launch login counts as the first failure, whatever its cause, so the popup loop goes on
    // counting from 1.
    BootLoginOutcome outcome{GameServerSession::JudgeLoginFailure(failure->Refusal(), 1), 1};
    if (outcome.decision.Step == BootLoginStep::WaitForUser)
        outcome = co_await WaitForOtherDeviceAsync(outcome.failures, cancel);
    if (!GameServer::IsLoggedIn())
        Log::Warning("[Initializer] 게임 서버 로그인 실패 — 서버 없이 진행한다(다음: {0}).", outcome.decision.Step);
    co_return outcome;
}

Task<> BootLogin::LogInAfterResetAsync(std::stop_token cancel)
{
    if (!NeedsLogin())
        co_return;
    co_await WaitForNetworkAsync(cancel);
    if (const auto failure = co_await AttemptAsync(GameServer::LoginAsync(false, false, cancel), cancel))
        Log::Warning("[Initializer] 초기화 뒤 로그인 실패: {0}", failure->text);
    // Asked of GameServer because a conflict whose guest login failed also comes back without a
    // failure.
    if (GameServer::IsLoggedIn())
        OnServerReconnected();
}

Task<> BootLogin::ReconcileCloudSaveAsync(std::string failureFormat)
{
    // Without a hook there is nothing to reconcile. The task follows the application's exit, not
    // the token of the login.
    if (const auto& reconcile = Server::ServerHooks::Get().reconcileCloudSave)
        co_await WarnOnFailure(reconcile(Application::ExitToken()), std::move(failureFormat));
}

void BootLogin::OnServerReconnected()
{
    // The id is read at the moment of the call, so the login must be complete by then.
    Analytics::TelemetryInitializer::Login(Server::GameServer::UserId());
    Analytics::AttributionAnalyticsBridge::SetCustomUserId(Server::GameServer::UserId());
}
} // namespace Pourwell
