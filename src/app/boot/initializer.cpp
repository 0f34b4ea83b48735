/*
 * Takes the game through the loading scene, at the first start and again at each restart. OnStart
 * leads to Initialized, which opens the save and gives SceneLoader the Bootstrap run as its
 * loading work. The restarts first end what belongs to the current player, then give SceneLoader
 * the reboot as work instead. Both kinds of work report progress up to the loading bar, and both
 * paths end in OnSceneLoadedComplete. They share _firstStart, on which a reboot waits before it
 * lets the player in.
 */
#include "app/boot/initializer.h"

#include "account/cloud/cloud_save_service.h"
#include "account/ui/session_popups.h"
#include "app/boot/boot_login.h"
#include "app/boot/bootstrap.h"
#include "app/economy/level_economy.h"
#include "app/feature/feature_registry.h"
#include "app/player/player_data.h"
#include "app/root/game_services.h"
#include "base/log.h"
#include "engine/system/application.h"
#include "engine/system/engine_state.h"
#include "engine/tasks/wait.h"
#include "platform/notifications/push_notification_runtime.h"
#include "server/deletion/account_deletion_runtime.h"
#include "server/session/game_server_session.h"
#include "server/session/session_expiry_runtime.h"
#include "store/purchasing/iap_manager.h"

namespace Pourwell
{
namespace
{
// Shares of the reboot that is done. The loading scene scales them by BootstrapEnd, so 0.4 puts
// the bar's target at 0.4 * 0.8 = 0.32.
constexpr float RebootBegun = 0.1f;
constexpr float RebootLoggedIn = 0.4f;
constexpr float RebootOnline = 0.7f;

Ref<Initializer>& LiveInitializer()
{
    return EngineState<Ref<Initializer>>();
}

/// A player who has cleared nothing goes straight into a stage.
SceneName EntryScene()
{
    return PlayerData::ClearLevel() > 0 ? SceneName::LobbyScene : SceneName::GameScene;
}
} // namespace

Ref<Initializer> Initializer::Instance()
{
    return LiveInitializer();
}

Store::IAPManager& Initializer::IAP()
{
    // A reference to the stored slot, so the assignment below is what lets later calls skip the
    // creation.
    Ref<Store::IAPManager>& iap = EngineState<Ref<Store::IAPManager>>();
    if (!iap)
    {
        iap = SceneObject::Create("SDK").Add<Store::IAPManager>();
        iap->Object().KeepAcrossScenes();
    }
    return *iap;
}

void Initializer::Initialized()
{
    // The order matters: the save is opened before a pending restore is applied to it, and
    // EntryScene reads the clear level last, so that a restored player with cleared levels goes to
    // the lobby.
    PlayerData::Initialized();
    Account::CloudSaveService::ApplyPendingRestoreIfAny();
    LevelEconomy::PayOwedClearGold();
    SceneLoader::LoadSceneWithLoading(EntryScene(), {}, std::bind_front(&Initializer::OnGameStartLoading, this),
                                      OnSceneLoadedComplete);
}

void Initializer::RestartToTitle()
{
    Restart(EntryScene(), std::bind_front(&Initializer::OnSessionRebootLoading, this));
}

void Initializer::RestartWithLocalReset(std::function<void()> resetLocal)
{
    Time::SetScale(1.0f);
    // The stage is named outright, because the reset runs later, behind the loading screen.
    // EntryScene would still see the old clear level here and could choose the lobby.
    Restart(SceneName::GameScene, std::bind_front(&Initializer::OnLocalResetLoading, this, std::move(resetLocal)));
}

void Initializer::OnSceneLoadedComplete()
{
    Log::Info("GameScene 왔다능");
    // A new player starts in a stage, and would not see the lobby's notice for a long while.
    Account::SaveProblemPopup::OpenForLostSave();
    Server::AccountDeletionRuntime::NotifyLoadingFinished();
}

void Initializer::OnCreate()
{
    if (LiveInitializer())
    {
        // The first Initializer keeps the slot. A later one is disabled before it is destroyed, so
        // that its OnStart does not start the game again.
        SetEnabled(false);
        Object().Destroy();
        return;
    }
    LiveInitializer() = this;
    Object().KeepAcrossScenes();
}

void Initializer::OnStart()
{
    Application::SetTargetFrameRate(TargetFrameRate);
    Log::SetFilter(LogLevel::Error);
    Initialized();
}

void Initializer::Restart(SceneName target, SceneLoader::GameStartWork work)
{
    Platform::PushNotificationRuntime::StopForCurrentPlayer();
    FeatureRegistry::EndStageModes();
    Server::AccountDeletionRuntime::NotifyLoadingStarted();
    // Open screens outlive their scene, and would lie over the next one.
    GameServices::Clear();
    // Must be false before the loading scene starts: with true it would take the path of a plain
    // scene change and never run the work.
    _appFirstOpen = false;
    SceneLoader::LoadSceneWithLoading(target, {}, std::move(work), OnSceneLoadedComplete);
}

Task<> Initializer::OnGameStartLoading(SceneLoader::ReportProgress reportProgress)
{
    // Kept as well as returned: the loading scene awaits it now, and a reboot asks later whether
    // it is done.
    _firstStart = std::make_shared<Bootstrap>(std::move(reportProgress), DestroyToken())->RunAsync();
    return _firstStart;
}

Task<> Initializer::OnLocalResetLoading(std::function<void()> resetLocal, SceneLoader::ReportProgress reportProgress)
{
    // Lets a frame pass, so that the reset does not run inside the call that starts this work.
    co_await Wait::NextFrame(DestroyToken());
    if (resetLocal)
        Guarded("[Initializer] 로컬 초기화 실패", resetLocal);
    co_await BootLogin::LogInAfterResetAsync(DestroyToken());
    co_await OnSessionRebootLoading(std::move(reportProgress));
}

Task<> Initializer::OnSessionRebootLoading(SceneLoader::ReportProgress reportProgress)
{
    reportProgress(RebootBegun);
    const BootLoginOutcome login = co_await BootLogin::EnsureLoggedInAsync(DestroyToken());
    Server::AccountDeletionRuntime::RecoverAfterLogin();
    reportProgress(RebootLoggedIn);

    Server::SessionExpiryRuntime::Reset();
    Server::GameServerSession& session = Server::GameServerSession::Instance();
    co_await session.RevalidateAsync(Application::ExitToken());
    reportProgress(RebootOnline);

    co_await session.InitializeAsync(Application::ExitToken());
    co_await BootLogin::ReconcileCloudSaveAsync("[Initializer] 재부팅 클라우드 동기화 실패 — 건너뛴다: {0}");
    // The reboot took away a clear's result that was never claimed.
    LevelEconomy::PayOwedClearGoldOnReturn();
    // Takes the outcome of the login at the top of this method, so the retry goes on from that
    // decision and its failures.
    session.RetryLoginInBackground(login.decision, login.failures);
    Platform::PushNotificationRuntime::StartForCurrentPlayer();
    // A restart while the first start still runs, as from a session that ended behind the loading bar, must not
    // enter the game before the features and services that only the first start begins.
    co_await Wait::Until([this] { return _firstStart.IsDone(); }, DestroyToken());
    // Reported only after the wait, so until then the bar's target stays at 0.7 * 0.8 = 0.56.
    reportProgress(1.0f);
}
} // namespace Pourwell
