#pragma once

#include "app/boot/boot_login.h"
#include "ui/scenes/scene_loader.h"

namespace Pourwell
{
/// The ordered work of the first start, which runs behind the loading bar. A feature that must be started adds its
/// call to the phase that it belongs to.
class Bootstrap : public std::enable_shared_from_this<Bootstrap>
{
public:
    static constexpr int RemoteStageFetchTimeoutSeconds = 5;

    static constexpr int GetInitializationStepCount() { return 12; }

    Bootstrap(SceneLoader::ReportProgress reportProgress, std::stop_token lifetime);

    /// On an object held by shared_ptr. What a phase throws ends it.
    Task<> RunAsync();

private:
    // The phases, in order.
    void OpenPlayerData();
    Task<> SignInToGamesService();
    Task<> LogIn();
    Task<> SyncServerTime();
    Task<> ReconcileCloudSave();
    void RecoverAndApplySettings();
    void StartLocalization();
    void StartAdsMediation();
    Task<> StartAttribution();
    Task<> RunParallelGroup(Task<> remoteStageSync);
    Task<> CheckTestStages();
    void StartLiveFeatures();

    // What runs side by side.
    Task<> SyncRemoteStageAsync();
    Task<> InitializeCloudServicesAsync();
    Task<> InitializeSessionAnalyticsAsync();
    Task<> InitializeSocialNetworkAsync();
    Task<> InitializeIapAsync();
    Task<> CountWhenDone(Task<> work, std::string lapLabel = {});

    void ReportCompletedStep();
    void Lap(std::string_view label);

    SceneLoader::ReportProgress _reportProgress;
    std::stop_token _lifetime;
    BootLoginOutcome _login;
    int _completedSteps = 0;
    float _bootStart = 0.0f;
    float _bootMark = 0.0f;
};
} // namespace Pourwell
