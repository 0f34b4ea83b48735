/*
 * Counts a cleared stage on the weekly board and prepares the ranking show for it. RecordClear
 * notes the weekly state, records the clear and builds a plan when the eligibility rules choose
 * the weekly board; ClearRankingFor later turns the stored plan into a show.
 */
#include "events/leaderboard/ui/leaderboard_stage_participant.h"

#include "app/stage/stage_stakes.h"
#include "base/log.h"
#include "events/common/ui/clear_ranking_show.h"
#include "events/leaderboard/leaderboard_runtime.h"

namespace Pourwell::Leaderboard
{
namespace
{
using namespace ClearRanking;

std::optional<ClearRankingPlan> BuildWeeklyPlan()
{
    // Runs after RecordClear has tried to record the clear, so the planner is given the rows as
    // they stand then, along with the one point gained.
    LeaderboardService& service = LeaderboardRuntime::Service();
    std::vector<ClearRankingRow> rows;
    for (const LeaderboardRowSnapshot& row : service.GetBoard(LeaderboardBoard::Weekly))
        rows.push_back(ClearRankingPlanner::FromWeekly(row));
    // One clear is one point.
    return ClearRankingPlanner::Build(ClearRankingBoardKind::Weekly, rows, 1, service.Snapshot().RemainingSeconds);
}
} // namespace

void LeaderboardStageParticipant::RecordClear(Game::ClearPhase phase, Game::StageContext& stage,
                                              Game::StageClearRecord&)
{
    // Without this test a call for another phase would record the same clear again.
    if (phase != Game::ClearPhase::LiveEvents)
        return;
    Guarded("[PourwellCompositionRoot] Leaderboard clear record failed", [this] {
        LeaderboardService& service = LeaderboardRuntime::Service();
        // Read before RecordStageClear, which may change the state; the eligibility check needs
        // the earlier one.
        _weeklyStateBeforeClear = service.Snapshot().State;
        _weeklyRecordedThisClear = service.RecordStageClear().Succeeded;
    });
    const ClearRankingFacts facts{.persistsProductionProgress = stage.Policy().PersistsProductionProgress,
                                  .isArenaRun = stage.Stakes().modeRound.has_value(),
                                  .weeklyStateBefore = _weeklyStateBeforeClear,
                                  .weeklyRecorded = _weeklyRecordedThisClear};
    if (ClearRankingEligibility::Decide(facts) == ClearRankingBoardKind::Weekly)
        _clearRankingPlan = BuildPlanGuarded(BuildWeeklyPlan);
}

std::optional<Game::ClearRankingShow> LeaderboardStageParticipant::ClearRankingFor(Game::StageContext&)
{
    return ShowFor(_clearRankingPlan);
}
} // namespace Pourwell::Leaderboard
