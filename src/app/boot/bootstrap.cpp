/*
 * Runs the first start as a chain of phases, with slow loading work beside it. RunAsync starts the
 * preloads and the remote stage sync first, so that they use the time the phases spend waiting,
 * and joins them further down. The phases share the login outcome, the step counter behind the
 * loading bar and the two time marks. Their order matters: player data opens before the login, the
 * login comes before the cloud save, and the language is known before its letters are rendered. An
 * exception that a phase lets through ends the chain.
 */
#include "app/boot/bootstrap.h"

#include "account/profile/profile_runtime.h"
#include "analytics/telemetry/telemetry_initializer.h"
#include "app/boot/drawing_preload.h"
#include "app/boot/initializer.h"
#include "app/boot_timing.h"
#include "app/feature/feature_registry.h"
#include "app/player/player_data.h"
#include "app/resources/resource_boot.h"
#include "app/settings/setting.h"
#include "base/log.h"
#include "engine/system/application.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/wait.h"
#include "events/achievements/achievement_runtime.h"
#include "events/achievements/game_stats_runtime.h"
#include "freecash/free_cash_runtime.h"
#include "freecash/reward_app/reward_app_auth_manager.h"
#include "game_scene/results/interrupted_run.h"
#include "levels/sources/stage_source_mode_repository.h"
#include "levels/sources/test_stage_bootstrap.h"
#include "levels/sources/test_stage_package_repository.h"
#include "localization/localize_provider.h"
#include "platform/ads/sdk_manager.h"
#include "platform/notifications/push_notification_runtime.h"
#include "platform/segments/install_time.h"
#include "platform/social/social_manager.h"
#include "platform/startup/cloud_services_initializer.h"
#include "platform/startup/platform_startup.h"
#include "server/deletion/account_deletion_runtime.h"
#include "server/game_server.h"
#include "server/resources/server_resource_manager.h"
#include "server/session/game_server_session.h"
#include "server/session/online_play_runtime.h"
#include "server/session/session_expiry_runtime.h"
#include "server/socket/game_socket_runtime.h"
#include "store/purchasing/iap_manager.h"
#include "store/store_runtime.h"
#include "team/team_runtime.h"
#include "ui/banner_ad_space.h"

namespace Pourwell
{
namespace
{
// Bounds the check of the test stages, which the boot awaits before the live features start.
constexpr double TestStageTimeoutSeconds = 5.0;

// Nobody awaits this task, so it takes the start time by value and touches no Bootstrap, which may
// be gone when the ads are ready.
Task<> StartAdsInBackground(float bootStart)
{
    co_await Platform::SDKManager::Initialized();
    BootTiming::Lap("Ads mediation (background)", bootStart);
    BannerAdSpace::Reapply();
}
} // namespace

Bootstrap::Bootstrap(SceneLoader::ReportProgress reportProgress, std::stop_token lifetime)
    : _reportProgress(std::move(reportProgress)), _lifetime(std::move(lifetime))
{
}

Task<> Bootstrap::RunAsync()
{
    // Two marks start out equal: _bootStart stays for totals, while _bootMark moves on with each
    // phase.
    _bootStart = BootTiming::Lap("loading scene entered", BootTiming::Now());
    _bootMark = _bootStart;
    const Task<> resourcePreload = ResourceBoot::PreloadAsync(Application::ExitToken());
    // Goes before the picture preload because it sets the allocator's bounds for large blocks,
    // which the pixels of the pictures are to fall under.
    DrawingPreload::ReturnFreedMemory();
    const Task<> picturePreload = DrawingPreload::PicturesAsync(Application::ExitToken());
    // Not kept for a join: it loops until the application exits, and awaiting it would hold the
    // boot for good.
    DrawingPreload::LiveFeaturePicturesAsync(Application::ExitToken());
    Server::OnlinePlayRuntime::StartMonitoring();
    // Started here and joined in RunParallelGroup, so the fetch overlaps the login and the phases
    // after it.
    const Task<> remoteStageSync = SyncRemoteStageAsync();

    OpenPlayerData();
    co_await SignInToGamesService();
    co_await LogIn();
    co_await SyncServerTime();
    co_await ReconcileCloudSave();
    RecoverAndApplySettings();
    StartLocalization();
    // The letters are chosen by the current language, so this must follow StartLocalization. The
    // same holds for FollowLanguage, which remembers that language to notice a change.
    const Task<> glyphPreload = DrawingPreload::GlyphsAsync(Application::ExitToken());
    DrawingPreload::FollowLanguage();
    StartAdsMediation();
    co_await StartAttribution();
    co_await RunParallelGroup(remoteStageSync);
    RewardApp::RewardAppAuthManager::InitializeAsync();
    FreeCash::FreeCashRuntime::Start();
    Platform::AdFraudMeasurement::Start();
    co_await CheckTestStages();
    StartLiveFeatures();

    // The loading screen stays until the preloads are done. One that finished during the phases
    // costs no more time here.
    co_await resourcePreload;
    Lap("Resource preload join");
    co_await picturePreload;
    co_await glyphPreload;
    Lap("Drawing preload join");
    BootTiming::Lap("BOOTSTRAP TOTAL", _bootStart);
}

void Bootstrap::OpenPlayerData()
{
    PlayerData::Initialized();
    // Needs the cleared level, so the player data must be open.
    Platform::InstallTime::EnsureRecorded(PlayerData::ClearLevel(), WallClock::UnixMilliseconds());
    Store::StoreRuntime::Initialize();
    ReportCompletedStep();
    Lap("PlayerData+Store");
}

Task<> Bootstrap::SignInToGamesService()
{
    co_await Platform::SocialManager::Initialized();
    ReportCompletedStep();
    Lap("Social sign-in");
}

Task<> Bootstrap::LogIn()
{
    // The login reads SessionExpiryRuntime to choose its path, so the hooks are in place before it
    // begins.
    Server::SessionExpiryRuntime::Hook();
    Server::AccountDeletionRuntime::Hook();
    Server::GameSocketRuntime::Initialize();
    // May wait long, for a network or for the player. The outcome is kept because the background
    // retry starts two phases after the next one.
    _login = co_await BootLogin::EnsureLoggedInAsync(_lifetime);
    Server::AccountDeletionRuntime::RecoverAfterLogin();
    Lap("GameServer login");
}

Task<> Bootstrap::SyncServerTime()
{
    Profile::ProfileRuntime::Initialize();
    co_await Server::GameServerSession::Instance().InitializeAsync(Application::ExitToken());
    Lap("GameServerSession (time sync)");
}

Task<> Bootstrap::ReconcileCloudSave()
{
    // An error is logged and the boot goes on, but a cancellation still ends it.
    co_await BootLogin::ReconcileCloudSaveAsync("[Initializer] 클라우드 동기화 실패 — 건너뛴다: {0}");
    Lap("CloudSave reconcile");
}

void Bootstrap::RecoverAndApplySettings()
{
    Game::InterruptedRunRuntime::RecoverOnBoot();
    // The boot may come this far without a login, so the last known id is used.
    // OnServerReconnected passes on the current one later.
    Analytics::TelemetryInitializer::Initialize(Server::GameServer::LastKnownUserId());
    // Added before the retry starts, so that a login it brings about finds the listener.
    Server::GameServerSession::Reconnected().Add(&BootLogin::OnServerReconnected);
    Server::GameServerSession::Instance().RetryLoginInBackground(_login.decision, _login.failures);
    Setting::Initialized();
    ReportCompletedStep();
    Lap("Interrupted run+Analytics+Setting");
}

void Bootstrap::StartLocalization()
{
    LocalizeInitializer::Initialized();
    ReportCompletedStep();
    Lap("Localize");
}

void Bootstrap::StartAdsMediation()
{
    // The step is counted as soon as the start is under way, so slow mediation does not hold the
    // bar.
    StartAdsInBackground(_bootStart);
    ReportCompletedStep();
}

Task<> Bootstrap::StartAttribution()
{
    // Keeps the attribution start out of the frame in which the ads were started.
    co_await Wait::NextFrame();
    Platform::AttributionInitializer::Start(Server::GameServer::LastKnownUserId());
    ReportCompletedStep();
    Lap("SDK object+Attribution");
}

Task<> Bootstrap::RunParallelGroup(Task<> remoteStageSync)
{
    // The tasks run side by side, so the group takes as long as its slowest member. Each counts
    // one step, five in all. The stage sync gets no label because it logs its own lap.
    co_await Wait::All({CountWhenDone(InitializeCloudServicesAsync(), "Cloud services total"),
                        CountWhenDone(InitializeSessionAnalyticsAsync(), "Session analytics"),
                        CountWhenDone(InitializeSocialNetworkAsync(), "Social network"),
                        CountWhenDone(InitializeIapAsync(), "IAP"), CountWhenDone(remoteStageSync)});
    Lap("Parallel SDK + remote stage");
}

Task<> Bootstrap::CheckTestStages()
{
    Core::StageSourceModeRepository mode;
    const Core::TestStagePackageRepository packages;
    Core::TestStageBootstrap check(mode, packages);
    // The check is cancelled by whichever comes first, the end of _lifetime or the timeout. Its
    // result is only logged.
    CancellationSource cancellation(_lifetime);
    cancellation.CancelAfter(TestStageTimeoutSeconds);
    const Core::TestStageBootstrapResult result = co_await check.PrepareAsync(cancellation.Token());
    Log::Info("[Initializer] {0}", result.Message);
    Lap("Test stage bootstrap");
}

void Bootstrap::StartLiveFeatures()
{
    FeatureRegistry::StartLiveFeatures();
    Achievements::AchievementRuntime::Initialize();
    Achievements::GameStatsRuntime::Initialize();
    Team::TeamRuntime::Initialize();
    Platform::PushNotificationRuntime::StartForCurrentPlayer();
    ReportCompletedStep();
    Lap("Achievements+GameStats+Push");
}

Task<> Bootstrap::SyncRemoteStageAsync()
{
    using Server::ServerResourceDefine;

    Log::Info("[Initializer] 원격 스테이지 동기화 시작");
    const Task<> fetch =
        Server::ServerResourceManager::Fetch(ServerResourceDefine::StagePath, ServerResourceDefine::VersionPath);
    bool timedOut = false;
    try
    {
        // AtMost answers whether the fetch finished in time, so the flag is its opposite.
        timedOut = !co_await Wait::AtMost(fetch, RemoteStageFetchTimeoutSeconds);
    }
    catch (const std::exception& error)
    {
        // A damaged pack must not keep the player from the levels at hand.
        Log::Error("[Initializer] The stage pack could not be installed: {0}", error);
    }
    // The flag stays false after an exception too, so false here does not prove that the stages
    // were installed.
    Log::Info("[Initializer] 원격 스테이지 동기화 종료 (timedOut={0})", timedOut);
    if (timedOut)
        Log::Warning("[Initializer] 원격 스테이지 동기화가 {0}초 안에 끝나지 않아 건너뛴다.",
                     RemoteStageFetchTimeoutSeconds);
    BootTiming::Lap(Format("Remote stage fetch (timedOut={0})", timedOut), _bootStart);
}

Task<> Bootstrap::InitializeCloudServicesAsync()
{
    co_await Platform::CloudServicesInitializer::Initialized();
    // Held back until the cloud services are up.
    Platform::AdsBootstrap::OnAppStart();
}

Task<> Bootstrap::InitializeSessionAnalyticsAsync()
{
    Platform::SessionAnalyticsInitializer::Start();
    co_await Wait::NextFrame();
}

Task<> Bootstrap::InitializeSocialNetworkAsync()
{
    // An error caught here lets CountWhenDone count the step, and the bar can still fill.
    try
    {
        co_await Platform::SocialNetworkInitializer::Initialized();
    }
    catch (const std::exception& error)
    {
        Log::Error("[Initializer] The social network could not be started: {0}", error);
    }
}

Task<> Bootstrap::InitializeIapAsync()
{
    Store::IAPManager& iap = Initializer::IAP();
    // The store gets its manager before the initialization is awaited, so it is bound by the time
    // that ends.
    Store::StoreRuntime::BindIap(iap);
    co_await iap.Initialized();
}

Task<> Bootstrap::CountWhenDone(Task<> work, std::string lapLabel)
{
    // If the work throws, no step is counted and the error goes on to whoever awaits the group.
    co_await work;
    ReportCompletedStep();
    // Measured from the start of the boot, because overlapping tasks have no common previous mark.
    if (!lapLabel.empty())
        BootTiming::Lap(lapLabel, _bootStart);
}

void Bootstrap::ReportCompletedStep()
{
    // The steps must add up to GetInitializationStepCount. Six are counted before the parallel
    // group, which gives 6 / 12 = 0.5; the group brings 11 / 12, and the live features fill the
    // bar. Login, time sync, cloud save and test stages count none.
    ++_completedSteps;
    if (_reportProgress)
        _reportProgress(static_cast<float>(_completedSteps) / GetInitializationStepCount());
}

void Bootstrap::Lap(std::string_view label)
{
    // Moving the mark makes each lap cover the time since the previous one.
    _bootMark = BootTiming::Lap(label, _bootMark);
}
} // namespace Pourwell
