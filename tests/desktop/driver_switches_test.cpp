#include "base/files.h"
#include "base/scope_exit.h"
#include "base/uuid.h"
#include "desktop/desktop_game.h"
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

// The driver's later runs on the same data keep them; the game that a person opens on it does not.
TEST(DriverSwitches, HoldOnlyWhileTheDriverPlays)
{
    const Files::Path folder = Files::Path(testing::TempDir()) / NewUuid();
    const ScopeExit cleanUp([&folder] { Files::Remove(folder); });
    const auto isSkippedAfterOpening = [&folder](bool driven) {
        DesktopGame game({.dataFolder = folder, .serverUrl = "http://127.0.0.1:9", .driven = driven});
        return Daily::DailyLobbyAutoOpen::IsSkipped();
    };
    {
        DesktopGame game({.dataFolder = folder, .serverUrl = "http://127.0.0.1:9", .driven = true});
        SetDriverSwitches();
    }

    EXPECT_TRUE(isSkippedAfterOpening(true));
    EXPECT_FALSE(isSkippedAfterOpening(false));
}
} // namespace
} // namespace Pourwell::Desktop
