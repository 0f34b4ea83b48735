/*
 * Keeps a flag in the preferences that stops the start popup from opening by itself; any nonzero
 * value counts as set.
 */
#include "events/streak_competition/ui/streak_competition_lobby_auto_open.h"

#include "engine/system/preferences.h"

namespace Pourwell::StreakCompetition
{
void StreakCompetitionLobbyAutoOpen::Skip()
{
    Preferences::SetInt(SkippedKey, 1);
    Preferences::Save();
}

bool StreakCompetitionLobbyAutoOpen::IsSkipped()
{
    return Preferences::GetInt(SkippedKey) != 0;
}
} // namespace Pourwell::StreakCompetition
