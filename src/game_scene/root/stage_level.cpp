/*
 * Picks the level of a stage, loads its data and finds its successor. The constructor runs the
 * whole path: it takes a pending request, loads through the feature's mode or as a main level,
 * notes whose content is played and shares the data as const. A main level's index comes from the
 * test catalogue or the stored progress, and its time limit is scaled after loading.
 * SelectAfterClear builds on the index and catalogue left by that path.
 */
#include "game_scene/root/stage_level.h"

#include "analytics/analytics_events.h"
#include "app/dev/dev_level_navigator.h"
#include "app/feature/feature_registry.h"
#include "app/player/player_data.h"
#include "app/stage/last_stage_notice_repository.h"
#include "app/stage/stage_stakes.h"
#include "app/stage/stored_level.h"
#include "base/log.h"
#include "engine/system/engine_state.h"
#include "levels/sources/test_stage_bootstrap.h"
#include "levels/sources/test_stage_package_repository.h"
#include "platform/ads/policy/ads_policy.h"

#include <set>

namespace Pourwell::Game
{
namespace
{
// Kept in EngineState and not in StageLevel, so the memory is not tied to the loader of one stage.
struct LevelLoadState
{
    std::set<int> reportedFailures;
};

const char* FallbackReasonValue(Core::InvalidLevelReason reason)
{
    // These words go out in the analytics event, so changing one splits its figures. A reason
    // without a case of its own is sent as "invalid".
    switch (reason)
    {
    case Core::InvalidLevelReason::Missing:
        return "missing";
    case Core::InvalidLevelReason::Malformed:
        return "malformed";
    case Core::InvalidLevelReason::UnsupportedSchema:
        return "schema_unsupported";
    case Core::InvalidLevelReason::IndexMismatch:
        return "index_mismatch";
    default:
        return "invalid";
    }
}

void ReportStageLoadFailure(int level, int playedLevel, const Core::InvalidLevelException& failure)
{
    // Keyed by the level that failed, not by the one played instead: a repeated failure is neither
    // logged nor sent again.
    if (!EngineState<LevelLoadState>().reportedFailures.insert(level).second)
        return;
    // LoadLevelWithFallback passes 0 when it got no substitute. The log then says "none", while
    // the event carries the 0.
    const std::string played = playedLevel < 1 ? "none" : ToString(playedLevel);
    Log::Error("Stage {0} failed to load; playing {1} instead: {2}", level, played, failure.what());
    Guarded("[PourwellCompositionRoot] kt_stage_load_fail 전송 실패", [&] {
        Analytics::AnalyticsEvents::StageLoadFail(level, playedLevel, FallbackReasonValue(failure.Reason()),
                                                  failure.what());
    });
}

void ApplyTimeScale(Core::LevelData& level, int levelIndex)
{
    using namespace Platform;
    const AdPolicySources sources = AdsPolicyStore::BuildSources();
    level.TimeLimit = StageTimeScale::Scaled(level.TimeLimit, levelIndex, AdsPolicyResolver::TimeMultiplier(sources),
                                             AdsPolicyResolver::TimeMinLevel(sources));
}
} // namespace

void StageLevel::Request(int levelIndex)
{
    DevLevelNavigationState::Current().Set(levelIndex);
}

// The initializers depend on the order of the members: Source() reads _sourceState, and
// _availability is built from _texts, so both must be declared before their users.
StageLevel::StageLevel()
    : _texts(Source()),
      _availability(Core::StageAvailabilityService::ForSource(_texts, FeatureRegistry::MainStageCap())),
      _mode(FeatureRegistry::ActiveStageMode())
{
    // Taken before the mode is looked at, so a mode stage uses up the request without following
    // it.
    const std::optional<int> requested = DevLevelNavigationState::Current().TryConsume();
    Core::LevelData level = _mode ? LoadModeLevel(*_mode) : LoadMainLevel(requested);
    // A fallback noted during loading stays. If level 12 was replaced by 10, the content remains
    // Fallback(10) and does not become Original(10).
    if (_content.PlayedLevel() < 1 && level.Index >= 1)
        _content = Analytics::StageContentContext::Original(level.Index);
    _data = std::make_shared<const Core::LevelData>(std::move(level));
}

Core::LevelData StageLevel::LoadMainLevel(std::optional<int> requested)
{
    // The index must be set before loading, which reads it and may reset it to the default.
    // Scaling follows, so it uses the final index; that is still the requested one when Resolve
    // merely substituted other content.
    _index = Source() == Core::StageSourceKind::Test ? ChooseTestLevel(requested) : ChooseProductionLevel(requested);
    Core::LevelData level = LoadLevelWithFallback();
    ApplyTimeScale(level, _index);
    return level;
}

Core::LevelData StageLevel::LoadModeLevel(const StageMode& mode)
{
    // The mode picks the level and parses through the callback, which needs _availability and
    // _texts to be built already. The time scale of main levels is not applied here.
    StageModeLevel chosen = mode.load({.parse = std::bind_front(&StageLevel::ParseModeLevel, this)});
    _index = chosen.levelIndex;
    StageStakes::Current().modeRound = StageModeRound{.round = chosen.round, .lap = chosen.lap};
    return std::move(chosen.level);
}

Core::LevelData StageLevel::ParseModeLevel(int levelIndex, const std::string& name) const
{
    return _availability.Levels().ParseIndexed(levelIndex, _texts.ReadVariant(levelIndex, false), name);
}

int StageLevel::ChooseProductionLevel(std::optional<int> requested) const
{
    constexpr std::string_view RestoredKey = StageProgressionPolicy::RestoreHighestClearedPrefKey;
    const int stored = StoredLevel::Read();
    const bool hasPlayer = PlayerData::IsInitialized();
    // Leaves the restore mark unset, so the one-time restore still waits for a session with player
    // data.
    if (!requested && !hasPlayer)
        return stored;

    // A request does not use up the restore either: the mark is written below only when restores
    // is true.
    const bool restores = !requested && !Preferences::HasKey(RestoredKey);
    const int level = StageProgressionPolicy::SelectForSession(stored, hasPlayer ? PlayerData::ClearLevel() : 0,
                                                               std::bind_front(&StageLevel::IsLevelAvailable, this),
                                                               requested, restores, _availability.CandidateIndices());
    if (restores)
        Preferences::SetInt(RestoredKey, 1);
    // A restoring run saves even an unchanged level; otherwise a stored 5 that is selected again
    // costs no write.
    if (restores || level != stored)
        StoredLevel::Save(level);
    return level;
}

int StageLevel::ChooseTestLevel(std::optional<int> requested)
{
    std::string error;
    _testCatalog = Core::TestStagePackageRepository().TryOpenCached(error);
    if (!_testCatalog)
        throw Core::InvalidLevelException("Test-stage cache is invalid: " + error);

    const int stored = _sourceState.TestLevel();
    // A requested level outside the catalogue counts as no request: with 3, 5 and 8 in it, a
    // request for 6 leaves the choice to the policy and the stored level.
    const int level = requested && _testCatalog->Contains(*requested)
                          ? *requested
                          : Core::TestStageIndexPolicy::SelectForSession(stored, _testCatalog->Indices());
    if (level != stored)
        _sourceState.SetTestLevel(level);
    return level;
}

Core::LevelData StageLevel::LoadLevelWithFallback()
{
    try
    {
        // A Failure here comes with a substitute level that is played, and _index keeps the wanted
        // number. When there is no substitute, the exception leads to the default level below.
        Core::StageLoadResult result = _availability.Resolve(_index);
        if (result.Failure)
        {
            _content = Analytics::StageContentContext::Fallback(result.Level.Index);
            ReportStageLoadFailure(_index, result.Level.Index, *result.Failure);
        }
        return std::move(result.Level);
    }
    catch (const Core::InvalidLevelException& failure)
    {
        // A test stage does not fall back to a production level, and the default level cannot
        // stand in for itself.
        if (Source() == Core::StageSourceKind::Test || _index == StoredLevel::DefaultLevelIndex)
            throw;
        ReportStageLoadFailure(_index, 0, failure);
        Log::Warning("[PourwellCompositionRoot] 레벨 {0} 로드 실패({1}) → {2}번으로 순환", _index, failure.what(),
                     StoredLevel::DefaultLevelIndex);
    }
    // Saved, so the next session does not begin with the broken level. The second Resolve lies
    // outside the try, so its exception leaves the constructor.
    _index = StoredLevel::DefaultLevelIndex;
    StoredLevel::Save(_index);
    return _availability.Resolve(_index).Level;
}

int StageLevel::SelectAfterClear()
{
    // The catalogue is filled by ChooseTestLevel alone, so its presence marks a test stage.
    if (_testCatalog)
    {
        _sourceState.SetTestLevel(Core::TestStageIndexPolicy::SelectAfterClear(_index, _testCatalog->Indices()));
        return _sourceState.TestLevel();
    }
    const int highest = PlayerData::IsInitialized() ? PlayerData::ClearLevel() : _index;
    const int next = StageProgressionPolicy::SelectAfterClear(
        _index, highest, std::bind_front(&StageLevel::IsLevelAvailable, this), _availability.CandidateIndices());
    // Getting the same level back means that there is nowhere further to go, so the notice is left
    // for later.
    if (next == _index)
        LastStageNoticeRepository::MarkPending(_index);
    return next;
}
} // namespace Pourwell::Game
