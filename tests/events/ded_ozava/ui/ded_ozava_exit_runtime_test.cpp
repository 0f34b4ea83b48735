/*
 * Checks how leaving a stage is counted and what the exit warning says. The first two tests hand
 * DedOzavaExitRuntime callbacks for the run state, the recording of the exit and the fish count,
 * then drive it through RouteAccepted and ShouldShowWarning. The runtime is static and remembers
 * between calls that the exit was counted, so the order of calls within a test matters. The last
 * test calls the presenter directly and needs none of that state.
 */
#include "events/ded_ozava/ded_ozava_runtime.h"
#include "events/ded_ozava/ui/ded_ozava_exit_runtime.h"
#include "support/services/services_test.h"

namespace Pourwell::DedOzava
{
namespace
{
using Game::StageExitIntent;

class DedOzavaExitRuntimeTest : public ServicesTest
{
protected:
    static DedOzavaCommandResult Saved()
    {
        return DedOzavaCommandResult::Success(DedOzavaRuntime::Service().Snapshot());
    }

    static DedOzavaCommandResult Refused(DedOzavaFailureReason reason)
    {
        return DedOzavaCommandResult::Rejected(reason, DedOzavaRuntime::Service().Snapshot());
    }

    // Three fish by default give the warning something to lose. The count is captured by value
    // because the callback outlives this call.
    void Configure(std::function<bool()> isRun, std::function<DedOzavaCommandResult()> record, int fish = 3)
    {
        DedOzavaExitRuntime::ConfigureForTests(std::move(isRun), std::move(record), [fish] { return fish; });
    }

    int records = 0;
};

TEST_F(DedOzavaExitRuntimeTest, AStageSessionCountsItsExitOnceAndWarnsUntilThen)
{
    Configure([] { return true; },
              [this] {
                  ++records;
                  return Saved();
              });
    EXPECT_TRUE(DedOzavaExitRuntime::ShouldShowWarning());
    EXPECT_TRUE(DedOzavaExitRuntime::RouteAccepted(StageExitIntent::Home, "Test"));
    // The session's exit is already counted, so a second one returns false whatever its intent and
    // never reaches the record callback: records stays at 1.
    EXPECT_FALSE(DedOzavaExitRuntime::RouteAccepted(StageExitIntent::Retry, "Test"));
    EXPECT_FALSE(DedOzavaExitRuntime::ShouldShowWarning());
    EXPECT_EQ(records, 1);

    DedOzavaExitRuntime::ResetSession();
    EXPECT_TRUE(DedOzavaExitRuntime::RouteAccepted(StageExitIntent::Retry, "Test"));
    EXPECT_EQ(records, 2);
}

TEST_F(DedOzavaExitRuntimeTest, EveryFailureLetsThePlayerLeave)
{
    // A refused record still counts the exit; one that throws too.
    Configure([] { return true; }, [] { return Refused(DedOzavaFailureReason::SaveFailed); });
    EXPECT_TRUE(DedOzavaExitRuntime::RouteAccepted(StageExitIntent::Home, "Test"));
    Configure([] { return true; }, []() -> DedOzavaCommandResult { throw IoError("disk"); });
    // True again without a ResetSession in between, so configuring the runtime must also clear the
    // counted exit.
    EXPECT_TRUE(DedOzavaExitRuntime::RouteAccepted(StageExitIntent::Home, "Test"));
    EXPECT_TRUE(TakeError("give-up record failed"));

    // A run state that cannot be read records nothing; fish that cannot be counted warn of none.
    Configure([]() -> bool { throw IoError("state"); },
              [this] {
                  ++records;
                  return Saved();
              });
    EXPECT_FALSE(DedOzavaExitRuntime::RouteAccepted(StageExitIntent::Home, "Test"));
    EXPECT_TRUE(TakeError("run state unavailable"));
    EXPECT_EQ(records, 0);
    // The run is on and no exit has been counted, so the failing fish count alone keeps the
    // warning away.
    DedOzavaExitRuntime::ConfigureForTests([] { return true; }, [] { return Saved(); },
                                           []() -> int { throw IoError("fish"); });
    EXPECT_FALSE(DedOzavaExitRuntime::ShouldShowWarning());
    EXPECT_TRUE(TakeError("warning check failed"));
    EXPECT_THROW(DedOzavaExitRuntime::ConfigureForTests(nullptr, [] { return Saved(); }, nullptr), ArgumentError);
}

TEST_F(DedOzavaExitRuntimeTest, TheWarningShowsTheFishAndABadgeOnlyWhenThereAreSome)
{
    const SpritePtr fish = Sprites::Find("ded_ozava/fish_gold");
    // The count of 3 goes into the message, the list label and the badge, while the intent picks
    // the confirm label.
    const Game::ContentExitWarningPresentation three =
        DedOzavaExitWarningPresenter::Present(StageExitIntent::Retry, 3, fish, nullptr);
    EXPECT_EQ(three.Message, "You will lose 3 fish!");
    EXPECT_EQ(three.ListLabel, "3 fish");
    EXPECT_EQ(three.ConfirmLabel, "Retry");
    EXPECT_EQ(three.Badge, "x3");
    EXPECT_EQ(three.ListIcon, fish);
    EXPECT_EQ(DedOzavaExitWarningPresenter::Present(StageExitIntent::Home, 0, fish, nullptr).Badge, "");
}
} // namespace
} // namespace Pourwell::DedOzava
