#pragma once

#include "app/feature/stage_participant.h"
#include "events/common/ui/clear_ranking_plan.h"
#include "events/leaderboard/leaderboard_save_data.h"

#include <optional>

namespace Pourwell::Leaderboard
{
/// Counts each clear of a stage that keeps progress in the player's weekly room.
class LeaderboardStageParticipant final : public Game::StageParticipant
{
public:
    void RecordClear(Game::ClearPhase phase, Game::StageContext& stage, Game::StageClearRecord& record) override;
    /// The player's rise in the room, when the clear counted there.
    std::optional<Game::ClearRankingShow> ClearRankingFor(Game::StageContext& stage) override;

    /// The room's state just before this clear was counted.
    LeaderboardState WeeklyStateBeforeClear() const { return _weeklyStateBeforeClear; }
    bool WeeklyRecordedThisClear() const { return _weeklyRecordedThisClear; }

private:
    LeaderboardState _weeklyStateBeforeClear = LeaderboardState::NotJoined;
    bool _weeklyRecordedThisClear = false;
    std::optional<ClearRanking::ClearRankingPlan> _clearRankingPlan;
};
} // namespace Pourwell::Leaderboard
