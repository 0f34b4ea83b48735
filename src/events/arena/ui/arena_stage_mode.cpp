/*
 * Supplies the callbacks through which the game loads, ends and rewards arena stages in place of
 * main levels. Loading empties the stored build record, lets ArenaSessionPolicy find a stage that
 * loads, and only then stores that stage and its round. ArenaStageBuilt reads the same engine
 * state, so it describes the current stage only after the load has returned.
 */
#include "events/arena/ui/arena_stage_mode.h"

#include "account/profile/profile_stats_service.h"
#include "base/format.h"
#include "base/log.h"
#include "base/numbers.h"
#include "engine/system/engine_state.h"
#include "events/arena/arena_run.h"
#include "events/arena/arena_runtime.h"

namespace Pourwell::Arena
{
namespace
{
ArenaStageAtBuild& StoredStageAtBuild()
{
    return EngineState<ArenaStageAtBuild>();
}

/// What the arena cannot say must not stop its stage.
int SafeArenaRounds(const ArenaService& arena)
{
    // Stays 0 when the snapshot throws, so the stage is then built as round 1.
    int rounds = 0;
    const auto read = [&] { rounds = arena.Snapshot().Rounds; };
    Guarded("[PourwellCompositionRoot] arena rounds failed", read, LogLevel::Warning);
    return rounds;
}

int SafeArenaLoopCount(const ArenaService& arena)
{
    int count = 1;
    // A loop count below 1 is raised to 1, the same value that a failed read leaves.
    const auto read = [&] { count = std::max(1, arena.Loop().Count()); };
    Guarded("[PourwellCompositionRoot] arena loop count failed", read, LogLevel::Warning);
    return count;
}

Core::LevelData LoadArenaLevel(const Game::StageModeLoader& loader, const ArenaStageResult& stage)
{
    Core::LevelData level =
        loader.parse(stage.LevelIndex, Format("Arena level {0} (A, lap {1})", stage.LevelIndex, stage.Lap));
    ArenaSessionPolicy::ApplyStage(level, stage);
    return level;
}

Game::StageModeLevel LoadArenaRunLevel(const Game::StageModeLoader& loader)
{
    // Emptied before anything can throw, so that an aborted load leaves a failed stage and round 0
    // instead of the previous stage's values.
    StoredStageAtBuild() = {};
    const ArenaService& arena = ArenaRuntime::Service();
    const auto logSkip = [](const std::string& message) { Log::Error("[PourwellCompositionRoot] {0}", message); };
    ArenaLoadOutcome outcome =
        ArenaSessionPolicy::LoadWithSkip({.assign = std::bind_front(&ArenaService::AssignStage, &arena),
                                          .skip = std::bind_front(&ArenaService::SkipStage, &arena),
                                          .load = std::bind_front(LoadArenaLevel, std::cref(loader)),
                                          .warn = logSkip},
                                         SafeArenaLoopCount(arena));
    if (outcome.Exit())
    {
        throw Game::StageModeAborted(
            Format("[PourwellCompositionRoot] Arena run aborted: {0}; returning to lobby.", outcome.Reason));
    }

    // The round about to be played: 4 rounds so far give 5. At the largest int the sum stays there
    // instead of overflowing.
    const int roundAtBuild = SaturatingAdd(SafeArenaRounds(arena), 1);
    StoredStageAtBuild() = {.stage = outcome.Stage, .roundAtBuild = roundAtBuild};
    // Only Level is moved out of the outcome; Stage stays intact and can still be read for the
    // fields after it.
    return {.level = std::move(*outcome.Level),
            .levelIndex = outcome.Stage.LevelIndex,
            .round = roundAtBuild,
            .lap = outcome.Stage.Lap};
}
} // namespace

Game::StageMode MakeArenaStageMode()
{
    return {.analyticsContent = "arena",
            .isActive = ArenaRun::IsActive,
            .load = LoadArenaRunLevel,
            .end = ArenaRun::End,
            .mainStageCap = ArenaRuntime::MainStageCap,
            .recordProfileWin = [](Profile::ProfileStatsService& stats) { return stats.RecordArenaWin(); }};
}

const ArenaStageAtBuild& ArenaStageBuilt()
{
    return StoredStageAtBuild();
}
} // namespace Pourwell::Arena
