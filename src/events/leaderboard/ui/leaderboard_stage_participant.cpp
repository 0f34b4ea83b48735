#include "events/leaderboard/ui/leaderboard_stage_participant.h"

#include "base/log.h"
#include "events/leaderboard/leaderboard_runtime.h"

namespace Pourwell::Leaderboard
{
void LeaderboardStageParticipant::RecordClear(Game::ClearPhase phase, Game::StageContext&, Game::StageClearRecord&)
{
    if (phase != Game::ClearPhase::LiveEvents)
        return;
    Guarded("[PourwellCompositionRoot] Leaderboard clear record failed", [this] {
        LeaderboardService& service = LeaderboardRuntime::Service();
        _weeklyStateBeforeClear = service.Snapshot().State;
        _weeklyRecordedThisClear = service.RecordStageClear().Succeeded;
    });
}
} // namespace Pourwell::Leaderboard
