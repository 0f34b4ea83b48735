#pragma once

#include "events/streak_competition/streak_competition_save_data.h"

#include <optional>

// Whether a stage is played for the streak competition, decided once when it is built.
namespace Pourwell::Game::StreakCompetitionStagePolicy
{
inline std::optional<int> CaptureWinCount(bool persistsProductionProgress, bool isPreviewSession,
                                          StreakCompetition::StreakCompetitionState state, int winCount)
{
    const bool isRunning = state == StreakCompetition::StreakCompetitionState::Running;
    return persistsProductionProgress && !isPreviewSession && isRunning ? std::optional(winCount) : std::nullopt;
}
} // namespace Pourwell::Game::StreakCompetitionStagePolicy
