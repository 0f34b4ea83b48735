/*
 * Plays short scripted journeys against small made-up games and checks what the runner does,
 * reports and leaves behind. Play puts one line in front of the script, hands it to JourneyRunner
 * with a boot function, and turns the outcome into a string that is empty on success. The toy
 * keeps its count in Preferences and redraws it in a label, so a journey can read from the screen
 * whether a restart or a kill kept the last taps. Tests of kills and abuse also capture stdout,
 * where the runner tells how those went.
 */
#include "app/save/save_controller.h"
#include "base/files.h"
#include "base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_groups.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text_field.h"
#include "engine/scene/time.h"
#include "engine/system/application.h"
#include "engine/system/preferences.h"
#include "tools/drive/journey_runner.h"

#include <csignal>
#include <gmock/gmock.h>

namespace Pourwell::Drive
{
namespace
{
void AddButton(UiRect& parent, const std::string& text, std::function<void()> action)
{
    // The object is named after its text, so a journey can reach it by a path such as
    // Content/Button_Add as well as by its label. The label wraps the word in bold tags, yet
    // journeys ask for the bare word.
    UiRect& rect = parent.CreateChild("Button_" + text).SetSizeDelta({500, 200});
    rect.Add<Image>(Color::Hex(0x2f8df0));
    rect.Add<Button>().Clicked.Add(std::move(action));
    rect.CreateChild("Text").Stretch().Add<Label>("<b>" + text + "</b>");
}

void OpenPopup()
{
    UiRect& dim = Canvas::Create("Popup", 100).GetRect();
    dim.Add<Image>(Color::Black().WithAlpha(0.5f));
    // Destroying the canvas object takes the whole popup away, which is what lets "expect-not
    // Popup" hold after the tap.
    AddButton(dim, "Close", [&dim] { dim.Object().Destroy(); });
}

/// A count that is saved only when the app closes in order, and a list of buttons.
void BootToyGame()
{
    UiRect& root = Canvas::Create("Toy").GetRect();
    // The date is written once at boot, so a moved clock shows only in a game that boots
    // afterwards.
    root.CreateChild("Day").Place({0, 900}, {900, 80}).Add<Label>(WallClock::UtcNow().ToString("yyyy-MM-dd"));
    Label& count = root.CreateChild("Count").Place({0, 800}, {900, 80}).Add<Label>();
    // The capture refers to the Label itself, not to the local name, so the copy that the Add
    // button holds stays valid after this function returns, for as long as the canvas lives.
    const auto show = [&count] { count.SetText(Format("Count {0}", Preferences::GetInt("count"))); };
    show();
    TextField::Build(root.CreateChild("Name").Place({0, 700}, {900, 80}), {});

    UiRect& list = *ScrollView::Build(root.CreateChild("List").Place({}, {600, 800})).Content();
    list.Add<ColumnLayout>();
    list.Add<SizeFitter>(Fit::Height);
    AddButton(list, "Add", [show] {
        Preferences::SetInt("count", Preferences::GetInt("count") + 1);
        show();
    });
    AddButton(list, "Open", OpenPopup);
    AddButton(list, "Fail", [] { Log::Error("[Toy] It broke."); });
    AddButton(list, "Miss", [] { Sprites::Find("no/such"); });
    // SIGKILL cannot be handled, so the Quitting handler below gets no chance to run.
    AddButton(list, "Crash", [] { std::raise(SIGKILL); });
    Application::Quitting().Add([] { Log::Info("[Toy] Closing."); });
}

/// A game whose one control closes it, as a restore or an account link does.
void BootClosingGame()
{
    SaveController::InitClear(Time::Now());
    AddButton(Canvas::Create("Toy").GetRect(), "Close", Application::Quit);
}

/// A game whose one control logs an error, as a fault that random play comes upon.
void BootFaultyGame()
{
    SaveController::InitClear(Time::Now());
    AddButton(Canvas::Create("Toy").GetRect(), "Fail", [] { Log::Error("[Toy] It broke."); });
}

/// What the journey complains of; empty when it passes.
std::string Play(const std::string& journey, std::function<void()> boot = BootToyGame)
{
    Desktop::CommandLine options;
    options.journey = "toy";
    options.outputFolder = "drive_test_output";
    testing::internal::CaptureStderr();
    // The line put in front shifts the numbers: the first line of a journey is reported as toy:2.
    const bool passed = JourneyRunner(options, CommandRegistry::Standard(), boot).Run("patience 1\n" + journey);
    const std::string output = testing::internal::GetCapturedStderr();
    // The prefix keeps a failure that printed nothing from looking like a pass.
    return passed ? "" : "Failed: " + output;
}

class JourneyRunnerTest : public testing::Test
{
protected:
    ~JourneyRunnerTest() override { Files::Remove("drive_test_output"); }
};
} // namespace

TEST_F(JourneyRunnerTest, TapsTypesAndLooks)
{
    // Five buttons 200 high need at least 1000 in a view of 800, so Crash starts out of sight
    // until the drag.
    EXPECT_EQ(Play("# A comment\ntap Add\ntap Content/Button_Add\nexpect Count 2\n"
                   "tap Open\nexpect Popup\ntap Close\nexpect-not Popup\n"
                   "tap Name\ntype \"two words\"\nkey Backspace\nexpect two word\nexpect-not words\n"
                   "expect-not Crash\ndrag 270 600 270 400\nexpect Crash\n"
                   "screenshot a.png\nsize 360x800\nwait 0.1\nscreenshot shots/b.png"),
              "");
    const std::optional<Bitmap> picture = Bitmap::Decode(Files::Read("drive_test_output/shots/b.png"));
    EXPECT_EQ(picture->Width(), 360);
    EXPECT_EQ(picture->At(110, 400), Color::Hex(0x2f8df0).ToBytes());
}

TEST_F(JourneyRunnerTest, ARestartSavesAKillDoesNotAndBothKeepTheClockAndTheAllowances)
{
    // The restart keeps the first tap and the kill loses the second, so the count is 1 both times.
    // 86400 seconds are one day, and the allow-error at the top must still cover the tap on Fail
    // after both.
    EXPECT_EQ(Play("allow-error It broke\nclock 2030-01-01\ntap Add\nrestart\nexpect Count 1\n"
                   "tap Add\nkill\nclock +86400\nexpect Count 1\nexpect 2030-01-02\ntap Fail\nexpect-log It broke"),
              "");
}

TEST_F(JourneyRunnerTest, AKillWithinACommandCutsItShortAndOneThatItOutlastsDoesNothing)
{
    testing::internal::CaptureStdout();
    EXPECT_EQ(Play("tap Add\nkill-within 1 7\nwait 30\nexpect Count 0\n"
                   "tap Add\nkill-within 30 7\nwait 0.05\ntap Add\nwait 40\nexpect Count 2"),
              "");
    EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::HasSubstr("Killed during line 4\n"));
}

TEST_F(JourneyRunnerTest, AbuseSaysHowFarItGotWhenTheGameClosedItself)
{
    testing::internal::CaptureStdout();
    // A game that closes itself is no failure, unlike the logged error in the next test. The regex
    // has to match the whole of stdout, so nothing but these two lines may be printed.
    EXPECT_EQ(Play("abuse 7 300\nkill\nabuse 8 300\n", BootClosingGame), "");
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                testing::MatchesRegex("Abuse 7: the game closed itself after [0-9]+ of 300 actions.\n"
                                      "Abuse 8: the game closed itself after [0-9]+ of 300 actions.\n"));
}

TEST_F(JourneyRunnerTest, AbuseSaysHowFarItGotWhenAnActionFailed)
{
    testing::internal::CaptureStdout();
    EXPECT_THAT(Play("abuse 7 300\n", BootFaultyGame), testing::HasSubstr("Logged error: [Toy] It broke."));
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                testing::MatchesRegex("Abuse 7: a fault stopped it after [0-9]+ of 300 actions.\n"));
}

TEST_F(JourneyRunnerTest, FailuresNameTheirLine)
{
    // Tapping Crash fails in two ways: out of view it is not found, and after scroll-to it is
    // tapped and ends the game. Add is not found while the popup is open.
    const std::pair<const char*, const char*> cases[] = {
        {"expect Count 1", "toy:2: expect Count 1: It is not shown."},
        {"tap Open\ntap Add", "toy:3: tap Add: Nothing of that"},
        {"tap Crash", "toy:2: tap Crash: Nothing of that"},
        {"tap Fail", "toy:2: tap Fail: Logged error: [Toy] It broke."},
        {"tap Miss", "Missing sprite: no/such"},
        {"scroll-to Crash\ntap Crash", "toy:3: tap Crash: The game crashed"},
        {"allow-missing no/such\nmonkey 1 200", "toy:3: monkey"},
        {"wait soon", "\"soon\" is not a number."},
        {"dance", "There is no command \"dance\"."}};
    for (const auto& [journey, complaint] : cases)
        EXPECT_THAT(Play(journey), testing::HasSubstr(complaint));
}

TEST_F(JourneyRunnerTest, TheGamesInfoLinesAsItClosesShowOnlyWhenVerbose)
{
    const std::pair<const char*, bool> cases[] = {
        {"expect Count 0", false}, {"expect Count 1", false}, {"verbose\nexpect Count 1", true}};
    for (const auto& [journey, shown] : cases)
    {
        testing::internal::CaptureStderr();
        Desktop::CommandLine options;
        options.journey = "toy";
        // Called directly because Play drops the output of a journey that passes. The second and
        // third journeys fail alike, since the count is 0, so only verbose can make the
        // difference.
        JourneyRunner(options, CommandRegistry::Standard(), BootToyGame).Run(std::string("patience 1\n") + journey);
        EXPECT_EQ(testing::internal::GetCapturedStderr().find("[Toy] Closing.") != std::string::npos, shown) << journey;
    }
}
} // namespace Pourwell::Drive
