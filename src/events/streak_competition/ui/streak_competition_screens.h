#pragma once

namespace Pourwell::StreakCompetition
{
/// The templates of the competition's popups and panel.
void RegisterStreakCompetitionScreens();
} // namespace Pourwell::StreakCompetition
