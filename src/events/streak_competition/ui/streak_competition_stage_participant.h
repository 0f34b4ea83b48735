#pragma once

#include "app/feature/stage_participant.h"

#include <optional>
#include <string>
#include <string_view>

namespace Pourwell::StreakCompetition
{
/// Plays the stage for the streak competition, if an attempt was running when the stage was built.
class StreakCompetitionStageParticipant final : public Game::StageParticipant
{
public:
    ~StreakCompetitionStageParticipant() override;

    /// The win count that the stage being played is played for; empty outside a competition attempt.
    static std::optional<int> WinCountAtBuild();
    static bool IsStreakCompetitionAttempt() { return WinCountAtBuild().has_value(); }
    /// Of the stage being played, 0 outside a stage.
    static int CurrentLevelIndex();
    /// Loses a running attempt left behind at that level, and says whether there is a lost one to show.
    static bool Abandon(int level, std::string_view logOwner);

    void OnStageBuilt(Game::StageContext& stage) override;
    void OnStageStarted(Game::StageContext& stage) override;
    void RecordClear(Game::ClearPhase phase, Game::StageContext& stage, Game::StageClearRecord& record) override;
    void MarkInterruptedRun(InterruptedRunMarker& marker) override;
    std::optional<std::string> AnalyticsContent(Game::StageContext& stage) override;
    std::optional<Game::ExitStake> ExitStakeFor(Game::StageContext& stage) override;

private:
    std::optional<int> _streakCompetitionWinCount;
};
} // namespace Pourwell::StreakCompetition
