/*
 * Stores the skip as an integer preference, saved at once, and reads any value but zero as
 * skipped.
 */
#include "events/otter_race/ui/otter_race_lobby_auto_open.h"

#include "engine/system/preferences.h"

namespace Pourwell::OtterRace
{
void OtterRaceLobbyAutoOpen::Skip()
{
    Preferences::SetInt(SkippedKey, 1);
    Preferences::Save();
}

bool OtterRaceLobbyAutoOpen::IsSkipped()
{
    return Preferences::GetInt(SkippedKey) != 0;
}
} // namespace Pourwell::OtterRace
