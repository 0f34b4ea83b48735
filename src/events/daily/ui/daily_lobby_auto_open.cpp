/*
 * One preference flag on the device holds the skip; it is saved at once, and a nonzero value means
 * skipped.
 */
#include "events/daily/ui/daily_lobby_auto_open.h"

#include "engine/system/preferences.h"

namespace Pourwell::Daily
{
void DailyLobbyAutoOpen::Skip()
{
    Preferences::SetInt(SkippedKey, 1);
    Preferences::Save();
}

bool DailyLobbyAutoOpen::IsSkipped()
{
    return Preferences::GetInt(SkippedKey) != 0;
}
} // namespace Pourwell::Daily
