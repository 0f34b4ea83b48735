/*
 * Switches the scene between the production stages and the downloaded test stages, and forces a
 * stage A/B group. The three switching methods share one path: each claims _transitionInProgress
 * through TryBeginTransition, updates the stored stage state, then hands a level to StartLaunch. A
 * failure gives the claim back, while a successful launch keeps it, so this object answers later
 * requests with Busy. The A/B manifest is read once in the constructor, and CurrentStageAbTarget
 * answers from it or, in test mode, from the test catalog.
 */
#include "dev_menu/stage_source_dev_actions.h"

#include "app/feature/feature_registry.h"
#include "base/errors.h"
#include "base/files.h"
#include "base/log.h"
#include "engine/tasks/wait.h"

namespace Pourwell
{
using Core::StageSourceKind;

// Prefers the server's version, but only when the check succeeded and gave a non-empty text.
// Otherwise the text says that the check failed and adds the applied version if there is one: a
// failed check with "12" applied ends in "적용: 12".
std::string StageVersionFormatter::Format(const Server::ServerResourceVersionStatus& status)
{
    if (status.RemoteCheckSucceeded && status.RemoteVersion && !status.RemoteVersion->empty())
        return *status.RemoteVersion;
    if (!status.AppliedVersion || status.AppliedVersion->empty())
        return "확인 실패 / 적용 버전 없음";
    return "확인 실패 / 적용: " + *status.AppliedVersion;
}

StageSourceDevActions::StageSourceDevActions(Core::ITestStagePackageRepository& packages,
                                             Core::IStageSourceModeRepository& sourceState,
                                             std::function<int()> currentProductionLevel, Launch launch,
                                             std::stop_token lifetime, double refreshTimeoutSeconds,
                                             Core::IStageAbSession* stageAb,
                                             std::function<std::optional<std::string>()> readStageAbManifest)
    : _packages(packages), _sourceState(sourceState), _currentProductionLevel(std::move(currentProductionLevel)),
      _launch(std::move(launch)), _lifetime(std::move(lifetime)), _refreshTimeoutSeconds(refreshTimeoutSeconds),
      _stageAb(stageAb ? *stageAb : Core::StageAbSession::Shared())
{
    if (!_currentProductionLevel)
        throw ArgumentError("currentProductionLevel");
    if (!_launch)
        throw ArgumentError("launch");
    ReadStageAbManifest(readStageAbManifest);
    // A scene that opens already in test mode has had no refresh through this object, so the
    // catalog comes from the cached package. If that fails the catalog stays empty and the error
    // text is dropped.
    if (IsTestStageMode())
    {
        std::string error;
        _testStageCatalog = _packages.TryOpenCached(error);
    }
    if (_refreshTimeoutSeconds <= 0.0)
        throw RangeError("refreshTimeout");
}

std::optional<std::string> StageSourceDevActions::ReadDefaultStageAbManifest()
{
    // Most stage packs have no A/B test: a missing file is no fault here.
    if (!Files::Exists(Server::ServerResourceManager::DataDir() / Core::StageAbManifest::FileName))
        return std::nullopt;
    return Server::ServerResourceManager::Get<std::string>(Core::StageAbManifest::FileName);
}

// Leaves _manifest and _manifestStatus in step: the status is Listed exactly when a manifest was
// parsed. A null reader, an IoError, no text and empty text all count as unavailable, and text
// that doesn't parse counts as malformed. Exceptions other than IoError leave the constructor.
void StageSourceDevActions::ReadStageAbManifest(const std::function<std::optional<std::string>()>& read)
{
    std::optional<std::string> text;
    try
    {
        text = read ? read() : std::nullopt;
    }
    catch (const IoError&)
    {
        text.reset();
    }
    if (!text || text->empty())
    {
        _manifestStatus = StageAbTargetStatus::ManifestUnavailable;
        return;
    }
    std::string error;
    _manifest = Core::StageAbManifest::TryParse(*text, error);
    _manifestStatus = _manifest ? StageAbTargetStatus::Listed : StageAbTargetStatus::ManifestMalformed;
}

bool StageSourceDevActions::IsTestStageMode() const
{
    return _sourceState.Source() == StageSourceKind::Test;
}

std::string StageSourceDevActions::ProductionStageVersion() const
{
    return StageVersionFormatter::Format(Server::ServerResourceManager::VersionStatus());
}

StageAbTargetStatus StageSourceDevActions::CurrentStageAbTarget() const
{
    if (IsTestStageMode())
    {
        if (!_testStageCatalog)
            return StageAbTargetStatus::ManifestUnavailable;
        return _testStageCatalog->ContainsAlternative(_sourceState.TestLevel()) ? StageAbTargetStatus::Listed
                                                                                : StageAbTargetStatus::Unlisted;
    }
    // Past this check _manifest holds a value, since Listed is set only after a successful parse.
    if (_manifestStatus != StageAbTargetStatus::Listed)
        return _manifestStatus;
    // Levels count from 1, so a stored 0 is looked up as level 1. The binary search relies on
    // Indices being in ascending order.
    const int level = std::max(1, _currentProductionLevel());
    return std::ranges::binary_search(_manifest->Indices, level) ? StageAbTargetStatus::Listed
                                                                 : StageAbTargetStatus::Unlisted;
}

DevActionResult StageSourceDevActions::Busy()
{
    return DevActionResult::Fail("스테이지 전환이 진행 중입니다");
}

// Moves the flag from 0 to 1 in one atomic step, so of two overlapping requests one gets true and
// the other must return Busy without calling EndTransition.
bool StageSourceDevActions::TryBeginTransition()
{
    int idle = 0;
    return _transitionInProgress.compare_exchange_strong(idle, 1);
}

void StageSourceDevActions::EndTransition()
{
    _transitionInProgress.exchange(0);
}

void StageSourceDevActions::StartLaunch(Game::StageReloadTarget target)
{
    _lastLaunchedLevel = target.LevelIndex;
    // The next stage reads the features' server files again.
    FeatureRegistry::ReloadServerFiles();
    _launch(target);
}

// The coroutine receives a shared pointer to this object, which keeps it alive across the
// download. The object must therefore be owned by a shared_ptr, or shared_from_this throws.
Task<DevActionResult> StageSourceDevActions::RefreshAndStartTestAsync()
{
    return RefreshAndStart(shared_from_this());
}

// Takes its arguments by value because they must outlive the caller's expressions while the wait
// is suspended. The copied stop_source shares its state with the caller's, so the request reaches
// the refresh.
Task<> StageSourceDevActions::CancelAfter(std::stop_source source, double seconds, std::stop_token stop)
{
    co_await Wait::UnscaledSeconds(seconds, stop);
    source.request_stop();
}

Task<DevActionResult> StageSourceDevActions::RefreshAndStart(std::shared_ptr<StageSourceDevActions> self)
{
    if (!self->TryBeginTransition())
        co_return Busy();
    std::stop_source cancel;
    // Scene end and timeout both feed the same stop source. If the lifetime has already ended, the
    // callback runs right here and the refresh starts out cancelled.
    const std::stop_callback onSceneEnd(self->_lifetime, [cancel]() mutable { cancel.request_stop(); });
    std::stop_source timerStop;
    const Task<> timer = CancelAfter(cancel, self->_refreshTimeoutSeconds, timerStop.get_token());
    bool launched = false;
    DevActionResult result;
    try
    {
        const Core::TestStageRefreshResult refreshed = co_await self->_packages.RefreshAsync(cancel.get_token());
        // A refresh may return normally although a stop was requested meanwhile. Checking again
        // before any state changes keeps a late result from launching a stage.
        ThrowIfCancelled(cancel.get_token());
        if (!refreshed.Succeeded)
            result = DevActionResult::Fail(refreshed.Message);
        else
        {
            self->_testStageCatalog = refreshed.Catalog;
            // The production level is handed over on entering test mode, and ReturnToProduction
            // relaunches at the level ExitTest gives. The test stages themselves start at level 1.
            self->_sourceState.EnterTest(self->_currentProductionLevel());
            self->StartLaunch(Game::StageReloadTarget(StageSourceKind::Test, 1));
            launched = true;
            result = DevActionResult::Done("테스트 스테이지를 시작합니다");
        }
    }
    catch (const CancelledError&)
    {
        result = DevActionResult::Fail("TestStage.zip 다운로드가 취소되었거나 시간 초과했습니다");
    }
    catch (const std::exception& error)
    {
        const std::string message = error.what();
        result = DevActionResult::Fail(message.empty() ? "테스트 스테이지를 시작하지 못했습니다" : message);
    }
    // Ends the timer's wait on success and failure alike, so it doesn't run on for the rest of the
    // timeout.
    timerStop.request_stop();
    if (!launched)
        self->EndTransition();
    co_return result;
}

DevActionResult StageSourceDevActions::ReturnToProduction()
{
    if (!TryBeginTransition())
        return Busy();
    try
    {
        const int level = _sourceState.ExitTest();
        StartLaunch(Game::StageReloadTarget(StageSourceKind::Production, level));
    }
    catch (...)
    {
        // The claim must be released before rethrowing, or every later switch on this object would
        // be refused as busy.
        EndTransition();
        throw;
    }
    return DevActionResult::Done("일반 스테이지로 복귀합니다");
}

DevActionResult StageSourceDevActions::ChangeStageAbOverride(Core::StageAbOverrideMode mode)
{
    // Checked before the claim is taken, so this refusal has nothing to release.
    if (!CanOverrideStageAb())
        return DevActionResult::Fail("릴리즈 빌드에서는 스테이지 A/B를 변경할 수 없습니다");
    if (!TryBeginTransition())
        return Busy();
    try
    {
        // The override is set before the launch, so the restarted level begins under the new mode.
        // The source stays as it is and the current level is replayed, with 1 as the lowest.
        _stageAb.SetOverride(mode);
        const bool test = IsTestStageMode();
        const int level = test ? std::max(1, _sourceState.TestLevel()) : std::max(1, _currentProductionLevel());
        StartLaunch(Game::StageReloadTarget(test ? StageSourceKind::Test : StageSourceKind::Production, level));
    }
    catch (...)
    {
        EndTransition();
        throw;
    }
    return DevActionResult::Done("스테이지 A/B 설정을 변경하고 현재 레벨을 다시 시작합니다");
}
} // namespace Pourwell
