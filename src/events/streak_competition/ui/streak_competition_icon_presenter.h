#pragma once

#include "events/streak_competition/streak_competition_save_data.h"

#include <cstdint>
#include <string>

namespace Pourwell::StreakCompetition
{
/// What the lobby icon shows.
struct StreakCompetitionIconPresentation
{
    bool IsVisible = false;
    std::string Label;
    bool ShowRedDot = false;
    bool IsLocked = false;
};

/// Turns the competition's state into what its lobby icon shows, and writes its countdowns.
namespace StreakCompetitionIconPresenter
{
StreakCompetitionIconPresentation Present(StreakCompetitionState state, std::int64_t remainingSeconds, bool isLocked,
                                          int unlockClearLevel);
/// hh:mm:ss, the hours uncapped; a negative time reads 00:00:00.
std::string FormatDuration(std::int64_t seconds);
} // namespace StreakCompetitionIconPresenter
} // namespace Pourwell::StreakCompetition
