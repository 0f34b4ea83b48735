#pragma once

#include "app/feature/stage_participant.h"
#include "events/leaderboard/leaderboard_save_data.h"

namespace Pourwell::Leaderboard
{
/// Counts each clear of a stage that keeps progress in the player's weekly room.
class LeaderboardStageParticipant final : public Game::StageParticipant
{
public:
    void RecordClear(Game::ClearPhase phase, Game::StageContext& stage, Game::StageClearRecord& record) override;

    /// The room's state just before this clear was counted.
    LeaderboardState WeeklyStateBeforeClear() const { return _weeklyStateBeforeClear; }
    bool WeeklyRecordedThisClear() const { return _weeklyRecordedThisClear; }

private:
    LeaderboardState _weeklyStateBeforeClear = LeaderboardState::NotJoined;
    bool _weeklyRecordedThisClear = false;
};
} // namespace Pourwell::Leaderboard
