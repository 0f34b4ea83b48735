/*
 * Sets each switch in two steps: the feature is told to skip its popup, then the key of that
 * switch is noted as the driver's. A new switch needs both, because only a noted key can be
 * recognised later as one that the driver set.
 */
#include "tools/drive/popup_switches.h"

#include "desktop/driver_switches.h"
#include "events/daily/ui/daily_lobby_auto_open.h"
#include "events/ded_ozava/ui/ded_ozava_lobby_icon.h"
#include "events/otter_race/ui/otter_race_lobby_auto_open.h"
#include "events/season_pass/ui/season_pass_lobby_auto_open.h"
#include "events/streak_competition/ui/streak_competition_lobby_auto_open.h"

namespace Pourwell::Drive
{
void SetPopupSwitches()
{
    // Shared with journeys that hold back the daily popups alone.
    SetDailyGiftsSwitch();
    StreakCompetition::StreakCompetitionLobbyAutoOpen::Skip();
    Desktop::NoteDriverSwitch(StreakCompetition::StreakCompetitionLobbyAutoOpen::SkippedKey);
    SeasonPass::SeasonPassLobbyAutoOpen::Skip();
    Desktop::NoteDriverSwitch(SeasonPass::SeasonPassLobbyAutoOpen::SkippedKey);
    OtterRace::OtterRaceLobbyAutoOpen::Skip();
    Desktop::NoteDriverSwitch(OtterRace::OtterRaceLobbyAutoOpen::SkippedKey);
    DedOzava::DedOzavaLobbyIcon::SkipIntroForLobbyEntry();
    Desktop::NoteDriverSwitch(DedOzava::DedOzavaLobbyIcon::IntroSkippedKey);
}

void SetDailyGiftsSwitch()
{
    Daily::DailyLobbyAutoOpen::Skip();
    Desktop::NoteDriverSwitch(Daily::DailyLobbyAutoOpen::SkippedKey);
}
} // namespace Pourwell::Drive
