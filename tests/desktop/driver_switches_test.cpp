#include "base/files.h"
#include "base/scope_exit.h"
#include "base/uuid.h"
#include "desktop/desktop_game.h"
#include "desktop/driver_switches.h"
#include "engine/system/preferences.h"
#include "support/programs/stand_ins_test.h"

namespace Pourwell::Desktop
{
namespace
{
using DriverSwitchesTest = StandInsTest;

constexpr std::string_view FirstSwitch = "Pourwell.SomePopupSkipped";
constexpr std::string_view SecondSwitch = "Pourwell.OtherPopupSkipped";

// Whatever the driver noted, the game that a person plays forgets, and nothing else.
TEST_F(DriverSwitchesTest, AreAllForgottenAndNothingElseIs)
{
    Preferences::SetInt("Pourwell.Music", 0);
    Preferences::SetInt("Pourwell.PlayersOwnSkipped", 1);
    const std::vector<std::string> before = Preferences::Keys();
    for (const std::string_view key : {FirstSwitch, SecondSwitch, FirstSwitch})
    {
        Preferences::SetInt(key, 1);
        NoteDriverSwitch(key);
    }
    ASSERT_GT(Preferences::Keys().size(), before.size());

    ForgetDriverSwitches();
    EXPECT_EQ(Preferences::Keys(), before);
}

// The driver's later runs on the same data keep them; the game that a person opens on it does not.
TEST(DriverSwitches, HoldOnlyWhileTheDriverPlays)
{
    const Files::Path folder = Files::Path(testing::TempDir()) / NewUuid();
    const ScopeExit cleanUp([&folder] { Files::Remove(folder); });
    const auto isOnAfterOpening = [&folder](bool driven) {
        DesktopGame game({.dataFolder = folder, .serverUrl = "http://127.0.0.1:9", .driven = driven});
        return Preferences::HasKey(FirstSwitch);
    };
    {
        DesktopGame game({.dataFolder = folder, .serverUrl = "http://127.0.0.1:9", .driven = true});
        Preferences::SetInt(FirstSwitch, 1);
        NoteDriverSwitch(FirstSwitch);
        Preferences::Save();
    }

    EXPECT_TRUE(isOnAfterOpening(true));
    EXPECT_FALSE(isOnAfterOpening(false));
}
} // namespace
} // namespace Pourwell::Desktop
