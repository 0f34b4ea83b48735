/*
 * Has the arena count a cleared stage and prepares the ranking show that follows. OnStageBuilt
 * resets the medal count and copies the stage stored at load; RecordClear records the clear and
 * may build a ranking plan; ClearRankingFor turns that plan into the show. The medal count lives
 * in engine state, not in the participant, so that the static MedalsGained can read it.
 */
#include "events/arena/ui/arena_stage_participant.h"

#include "app/stage/stage_stakes.h"
#include "base/log.h"
#include "engine/system/engine_state.h"
#include "events/arena/arena_run.h"
#include "events/arena/arena_runtime.h"
#include "events/arena/ui/arena_stage_mode.h"
#include "events/common/ui/clear_ranking_show.h"

namespace Pourwell::Arena
{
namespace
{
/// Of the stage that is being played: a new stage starts it again.
struct ClearMedalState
{
    int arenaMedalsGained = 0;
};

int& StoredMedalsGained()
{
    return EngineState<ClearMedalState>().arenaMedalsGained;
}

std::optional<ClearRanking::ClearRankingPlan> BuildArenaPlan(int medalsGained)
{
    using namespace ClearRanking;
    const ArenaService& arena = ArenaRuntime::Service();
    std::vector<ClearRankingRow> rows;
    for (const ArenaRowSnapshot& row : arena.GetBoard())
        rows.push_back(ClearRankingPlanner::FromArena(row));
    return ClearRankingPlanner::Build(ClearRankingBoardKind::Arena, rows, medalsGained,
                                      arena.Snapshot().RemainingSeconds);
}
} // namespace

int ArenaStageParticipant::MedalsGained()
{
    return StoredMedalsGained();
}

void ArenaStageParticipant::OnStageBuilt(Game::StageContext& stage)
{
    // Reset before the arena check, so that a main level does not go on showing the medals of an
    // earlier arena stage.
    StoredMedalsGained() = 0;
    _isArenaRun = stage.Stakes().modeRound.has_value() && ArenaRun::IsActive();
    if (!_isArenaRun)
        return;
    // The stage that the level was loaded for: the assignment moves on only with a clear or a skip.
    _arenaStage = ArenaStageBuilt().stage;
    _arenaRoundAtBuild = ArenaStageBuilt().roundAtBuild;
}

void ArenaStageParticipant::RecordClear(Game::ClearPhase phase, Game::StageContext& stage, Game::StageClearRecord&)
{
    // Acts in one phase only, so that a clear reported in several phases is counted once.
    if (phase != Game::ClearPhase::AfterLiveEvents || !_isArenaRun || stage.IsFinished())
        return;
    // An error here is logged and the code below still runs, with the facts as far as they were
    // set before the error.
    Guarded("[PourwellCompositionRoot] Arena clear record failed", [&] { RecordArenaClear(stage); });
    const ClearRanking::ClearRankingFacts facts{.persistsProductionProgress = stage.Policy().PersistsProductionProgress,
                                                .isArenaRun = true,
                                                .arenaStateBefore = _arenaStateBeforeClear,
                                                .arenaRecorded = _arenaRecordedThisClear,
                                                .arenaMedalsGained = MedalsGained()};
    // The plan is built after the clear was recorded, so the board and the remaining seconds are
    // read as they stand after it.
    if (ClearRanking::ClearRankingEligibility::Decide(facts) == ClearRanking::ClearRankingBoardKind::Arena)
        _clearRankingPlan = ClearRanking::BuildPlanGuarded([] { return BuildArenaPlan(MedalsGained()); });
}

std::optional<Game::ClearRankingShow> ArenaStageParticipant::ClearRankingFor(Game::StageContext&)
{
    return ClearRanking::ShowFor(_clearRankingPlan);
}

void ArenaStageParticipant::RecordArenaClear(Game::StageContext& stage)
{
    const ArenaService& arena = ArenaRuntime::Service();
    // Must be read before RecordClear, which can change the arena's state.
    _arenaStateBeforeClear = arena.Snapshot().State;
    const ArenaCommandResult result = arena.RecordClear(stage.LevelIndex());
    _arenaRecordedThisClear = result.Succeeded;
    // A rejected clear ends here: the medals stay at the 0 set in OnStageBuilt, and neither the
    // stakes nor the lobby hear of a gain.
    if (!result.Succeeded)
        return Log::Error("[PourwellCompositionRoot] Arena clear rejected: {0}", result.Reason);
    // Taken from the stage copied at build, because the clear just recorded moves the arena's
    // assignment on. A stage with 3 cups gives 3 medals; one that was never assigned gives 0.
    StoredMedalsGained() = _arenaStage.Succeeded ? _arenaStage.Cups : 0;
    if (stage.Stakes().modeRound)
        stage.Stakes().modeRound->clearGain = StoredMedalsGained();
    ArenaLobbyEntry::SetPendingMedalFly(StoredMedalsGained());
}
} // namespace Pourwell::Arena
