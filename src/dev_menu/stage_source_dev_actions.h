#pragma once

#include "app/dev/dev_menu_actions.h"
#include "app/stage/stage_policies.h"
#include "levels/sources/stage_ab_manifest.h"
#include "levels/sources/test_stage_package_repository.h"
#include "server/resources/server_resource_manager.h"

#include <atomic>
#include <functional>
#include <memory>

namespace Pourwell
{
/// Formats the downloaded stage data's version for the stage tab.
namespace StageVersionFormatter
{
std::string Format(const Server::ServerResourceVersionStatus& status);
}

/// The stage tab's hold on the scene's stage source: starting the test stages from a fresh package, going back to the
/// production stages, and forcing a group of the stage A/B test. Each switch reloads the scene.
class StageSourceDevActions final : public IStageSourceDevActions,
                                    public std::enable_shared_from_this<StageSourceDevActions>
{
public:
    static constexpr double DefaultRefreshTimeoutSeconds = 5.0;

    using Launch = std::function<void(Game::StageReloadTarget target)>;

    StageSourceDevActions(Core::ITestStagePackageRepository& packages, Core::IStageSourceModeRepository& sourceState,
                          std::function<int()> currentProductionLevel, Launch launch, std::stop_token lifetime,
                          double refreshTimeoutSeconds = DefaultRefreshTimeoutSeconds,
                          Core::IStageAbSession* stageAb = nullptr,
                          std::function<std::optional<std::string>()> readStageAbManifest = ReadDefaultStageAbManifest);

    static std::optional<std::string> ReadDefaultStageAbManifest();

    bool IsTestStageMode() const override;
    std::string ProductionStageVersion() const override;
    const Core::StageAbSnapshot& StageAb() const override { return _stageAb.Snapshot(); }
    bool CanOverrideStageAb() const override { return _stageAb.CanOverride(); }
    StageAbTargetStatus CurrentStageAbTarget() const override;

    Task<DevActionResult> RefreshAndStartTestAsync() override;
    DevActionResult ReturnToProduction() override;
    DevActionResult ChangeStageAbOverride(Core::StageAbOverrideMode mode) override;

    int LastLaunchedLevel() const { return _lastLaunchedLevel; }
    /// What the references of the constructor lie in, so that a refresh under way keeps them.
    void KeepAlive(std::shared_ptr<void> owner) { _owner = std::move(owner); }

private:
    static Task<DevActionResult> RefreshAndStart(std::shared_ptr<StageSourceDevActions> self);
    static Task<> CancelAfter(std::stop_source source, double seconds, std::stop_token stop);
    static DevActionResult Busy();
    void ReadStageAbManifest(const std::function<std::optional<std::string>()>& read);
    bool TryBeginTransition();
    void EndTransition();
    void StartLaunch(Game::StageReloadTarget target);

    Core::ITestStagePackageRepository& _packages;
    Core::IStageSourceModeRepository& _sourceState;
    std::function<int()> _currentProductionLevel;
    Launch _launch;
    std::stop_token _lifetime;
    double _refreshTimeoutSeconds;
    Core::IStageAbSession& _stageAb;
    std::optional<Core::StageAbManifest> _manifest;
    StageAbTargetStatus _manifestStatus = StageAbTargetStatus::ManifestUnavailable;
    std::optional<Core::TestStageCatalog> _testStageCatalog;
    std::atomic<int> _transitionInProgress = 0;
    int _lastLaunchedLevel = 0;
    std::shared_ptr<void> _owner;
};
} // namespace Pourwell
