#include "game_scene/root/stage_level.h"

#include "analytics/analytics_events.h"
#include "app/dev/dev_level_navigator.h"
#include "app/player/player_data.h"
#include "app/stage/last_stage_notice_repository.h"
#include "app/stage/stage_stakes.h"
#include "app/stage/stored_level.h"
#include "base/log.h"
#include "engine/system/engine_state.h"
#include "events/arena/arena_run.h"
#include "events/arena/arena_runtime.h"
#include "levels/sources/test_stage_bootstrap.h"
#include "levels/sources/test_stage_package_repository.h"
#include "platform/ads/policy/ads_policy.h"

#include <set>

namespace Pourwell::Game
{
namespace
{
struct LevelLoadState
{
    std::set<int> reportedFailures;
};

const char* FallbackReasonValue(Core::InvalidLevelReason reason)
{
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
    if (!EngineState<LevelLoadState>().reportedFailures.insert(level).second)
        return;
    const std::string played = playedLevel < 1 ? "none" : ToString(playedLevel);
    Log::Error("Stage {0} failed to load; playing {1} instead: {2}", level, played, failure.what());
    Guarded("[PourwellCompositionRoot] kt_stage_load_fail 전송 실패", [&] {
        Analytics::AnalyticsEvents::StageLoadFail(level, playedLevel, FallbackReasonValue(failure.Reason()),
                                                  failure.what());
    });
}

/// What the arena cannot say must not stop its stage.
int SafeArenaRounds(const Arena::ArenaService& arena)
{
    int rounds = 0;
    const auto read = [&] { rounds = arena.Snapshot().Rounds; };
    Guarded("[PourwellCompositionRoot] arena rounds failed", read, LogLevel::Warning);
    return rounds;
}

int SafeArenaLoopCount(const Arena::ArenaService& arena)
{
    int count = 1;
    const auto read = [&] { count = std::max(1, arena.Loop().Count()); };
    Guarded("[PourwellCompositionRoot] arena loop count failed", read, LogLevel::Warning);
    return count;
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

StageLevel::StageLevel()
    : _texts(Source()),
      _availability(Core::StageAvailabilityService::ForSource(_texts, Arena::ArenaRuntime::MainStageCap()))
{
    const std::optional<int> requested = DevLevelNavigationState::Current().TryConsume();
    Core::LevelData level = Arena::ArenaRun::IsActive() ? LoadArenaRunLevel() : LoadMainLevel(requested);
    if (_content.PlayedLevel() < 1 && level.Index >= 1)
        _content = Analytics::StageContentContext::Original(level.Index);
    _data = std::make_shared<const Core::LevelData>(std::move(level));
}

Core::LevelData StageLevel::LoadMainLevel(std::optional<int> requested)
{
    _index = Source() == Core::StageSourceKind::Test ? ChooseTestLevel(requested) : ChooseProductionLevel(requested);
    Core::LevelData level = LoadLevelWithFallback();
    ApplyTimeScale(level, _index);
    return level;
}

Core::LevelData StageLevel::LoadArenaRunLevel()
{
    using namespace Arena;
    const ArenaService& arena = ArenaRuntime::Service();
    const auto logSkip = [](const std::string& message) { Log::Error("[PourwellCompositionRoot] {0}", message); };
    ArenaLoadOutcome outcome =
        ArenaSessionPolicy::LoadWithSkip({.assign = std::bind_front(&ArenaService::AssignStage, &arena),
                                          .skip = std::bind_front(&ArenaService::SkipStage, &arena),
                                          .load = std::bind_front(&StageLevel::LoadArenaLevel, this),
                                          .warn = logSkip},
                                         SafeArenaLoopCount(arena));
    if (outcome.Exit())
        throw ArenaRunAborted(outcome.Reason);

    _arenaStage = outcome.Stage;
    _index = _arenaStage.LevelIndex;
    StageStakes& stakes = StageStakes::Current();
    stakes.isArenaRun = true;
    stakes.arenaRound = SaturatingAdd(SafeArenaRounds(arena), 1);
    stakes.arenaLap = _arenaStage.Lap;
    return std::move(*outcome.Level);
}

Core::LevelData StageLevel::LoadArenaLevel(const Arena::ArenaStageResult& stage) const
{
    const std::string name = Format("Arena level {0} (A, lap {1})", stage.LevelIndex, stage.Lap);
    Core::LevelData level =
        _availability.Levels().ParseIndexed(stage.LevelIndex, _texts.ReadVariant(stage.LevelIndex, false), name);
    Arena::ArenaSessionPolicy::ApplyStage(level, stage);
    return level;
}

int StageLevel::ChooseProductionLevel(std::optional<int> requested) const
{
    constexpr std::string_view RestoredKey = StageProgressionPolicy::RestoreHighestClearedPrefKey;
    const int stored = StoredLevel::Read();
    const bool hasPlayer = PlayerData::IsInitialized();
    if (!requested && !hasPlayer)
        return stored;

    const bool restores = !requested && !Preferences::HasKey(RestoredKey);
    const int level = StageProgressionPolicy::SelectForSession(stored, hasPlayer ? PlayerData::ClearLevel() : 0,
                                                               std::bind_front(&StageLevel::IsLevelAvailable, this),
                                                               requested, restores, _availability.CandidateIndices());
    if (restores)
        Preferences::SetInt(RestoredKey, 1);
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
        if (Source() == Core::StageSourceKind::Test || _index == StoredLevel::DefaultLevelIndex)
            throw;
        ReportStageLoadFailure(_index, 0, failure);
        Log::Warning("[PourwellCompositionRoot] 레벨 {0} 로드 실패({1}) → {2}번으로 순환", _index, failure.what(),
                     StoredLevel::DefaultLevelIndex);
    }
    _index = StoredLevel::DefaultLevelIndex;
    StoredLevel::Save(_index);
    return _availability.Resolve(_index).Level;
}

int StageLevel::SelectAfterClear()
{
    if (_testCatalog)
    {
        _sourceState.SetTestLevel(Core::TestStageIndexPolicy::SelectAfterClear(_index, _testCatalog->Indices()));
        return _sourceState.TestLevel();
    }
    const int highest = PlayerData::IsInitialized() ? PlayerData::ClearLevel() : _index;
    const int next = StageProgressionPolicy::SelectAfterClear(
        _index, highest, std::bind_front(&StageLevel::IsLevelAvailable, this), _availability.CandidateIndices());
    if (next == _index)
        LastStageNoticeRepository::MarkPending(_index);
    return next;
}
} // namespace Pourwell::Game
