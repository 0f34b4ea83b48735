/*
 * Stores the choice as an integer preference, saved at once; any value other than 0 counts as
 * skipped.
 */
#include "events/season_pass/ui/season_pass_lobby_auto_open.h"

#include "engine/system/preferences.h"

namespace Pourwell::SeasonPass
{
void SeasonPassLobbyAutoOpen::Skip()
{
    Preferences::SetInt(SkippedKey, 1);
    Preferences::Save();
}

bool SeasonPassLobbyAutoOpen::IsSkipped()
{
    return Preferences::GetInt(SkippedKey) != 0;
}
} // namespace Pourwell::SeasonPass
