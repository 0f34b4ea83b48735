#include "desktop/driver_switches.h"

#include "engine/system/preferences.h"
#include "events/daily/ui/daily_lobby_auto_open.h"
#include "events/ded_ozava/ui/ded_ozava_lobby_icon.h"
#include "events/otter_race/ui/otter_race_lobby_auto_open.h"
#include "events/season_pass/ui/season_pass_lobby_auto_open.h"
#include "events/streak_competition/ui/streak_competition_lobby_auto_open.h"

#include <array>

namespace Pourwell::Desktop
{
namespace
{
constexpr std::array SwitchKeys{
    Daily::DailyLobbyAutoOpen::SkippedKey,           StreakCompetition::StreakCompetitionLobbyAutoOpen::SkippedKey,
    SeasonPass::SeasonPassLobbyAutoOpen::SkippedKey, OtterRace::OtterRaceLobbyAutoOpen::SkippedKey,
    DedOzava::DedOzavaLobbyIcon::IntroSkippedKey,
};
} // namespace

void SetDriverSwitches()
{
    SetDailyGiftsSwitch();
    StreakCompetition::StreakCompetitionLobbyAutoOpen::Skip();
    SeasonPass::SeasonPassLobbyAutoOpen::Skip();
    OtterRace::OtterRaceLobbyAutoOpen::Skip();
    DedOzava::DedOzavaLobbyIcon::SkipIntroForLobbyEntry();
}

void SetDailyGiftsSwitch()
{
    Daily::DailyLobbyAutoOpen::Skip();
}

void ForgetDriverSwitches()
{
    bool forgotten = false;
    for (const std::string_view key : SwitchKeys)
    {
        if (!Preferences::HasKey(key))
            continue;
        Preferences::DeleteKey(key);
        forgotten = true;
    }
    if (forgotten)
        Preferences::Save();
}
} // namespace Pourwell::Desktop
