#include "desktop/driver_switches.h"
#include "engine/system/preferences.h"
#include "events/daily/ui/daily_lobby_auto_open.h"
#include "events/otter_race/ui/otter_race_lobby_auto_open.h"
#include "events/season_pass/ui/season_pass_lobby_auto_open.h"
#include "events/streak_competition/ui/streak_competition_lobby_auto_open.h"
#include "support/programs/stand_ins_test.h"

namespace Pourwell::Desktop
{
namespace
{
using DriverSwitchesTest = StandInsTest;

// Whatever the driver sets, the game that a person plays forgets, and nothing else.
TEST_F(DriverSwitchesTest, AreAllForgottenAndNothingElseIs)
{
    Preferences::SetInt("Pourwell.Music", 0);
    const std::vector<std::string> before = Preferences::Keys();
    SetDriverSwitches();
    ASSERT_TRUE(Daily::DailyLobbyAutoOpen::IsSkipped());
    ASSERT_GT(Preferences::Keys().size(), before.size());

    ForgetDriverSwitches();
    EXPECT_EQ(Preferences::Keys(), before);
    EXPECT_FALSE(Daily::DailyLobbyAutoOpen::IsSkipped());
    EXPECT_FALSE(StreakCompetition::StreakCompetitionLobbyAutoOpen::IsSkipped());
    EXPECT_FALSE(SeasonPass::SeasonPassLobbyAutoOpen::IsSkipped());
    EXPECT_FALSE(OtterRace::OtterRaceLobbyAutoOpen::IsSkipped());
}
} // namespace
} // namespace Pourwell::Desktop
