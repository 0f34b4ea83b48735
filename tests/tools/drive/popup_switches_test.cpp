#include "desktop/driver_switches.h"
#include "engine/system/preferences.h"
#include "events/daily/ui/daily_lobby_auto_open.h"
#include "events/ded_ozava/ui/ded_ozava_lobby_icon.h"
#include "events/otter_race/ui/otter_race_lobby_auto_open.h"
#include "events/season_pass/ui/season_pass_lobby_auto_open.h"
#include "events/streak_competition/ui/streak_competition_lobby_auto_open.h"
#include "support/programs/stand_ins_test.h"
#include "tools/drive/popup_switches.h"

namespace Pourwell::Drive
{
namespace
{
using PopupSwitchesTest = StandInsTest;

// Every switch that the driver sets is noted as its own, so that the game that a person plays forgets them all.
TEST_F(PopupSwitchesTest, AreEachNotedForTheGameToForget)
{
    const std::vector<std::string> before = Preferences::Keys();
    SetPopupSwitches();
    ASSERT_TRUE(Daily::DailyLobbyAutoOpen::IsSkipped());
    ASSERT_TRUE(OtterRace::OtterRaceLobbyAutoOpen::IsSkipped());

    Desktop::ForgetDriverSwitches();
    EXPECT_EQ(Preferences::Keys(), before);
    EXPECT_FALSE(Daily::DailyLobbyAutoOpen::IsSkipped());
    EXPECT_FALSE(StreakCompetition::StreakCompetitionLobbyAutoOpen::IsSkipped());
    EXPECT_FALSE(SeasonPass::SeasonPassLobbyAutoOpen::IsSkipped());
    EXPECT_FALSE(OtterRace::OtterRaceLobbyAutoOpen::IsSkipped());
    EXPECT_FALSE(Preferences::HasKey(DedOzava::DedOzavaLobbyIcon::IntroSkippedKey));
}
} // namespace
} // namespace Pourwell::Drive
