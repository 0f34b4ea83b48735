/*
 * Checks which level comes next, when the app reports leaving and returning, and how work waits
 * once a frame's budget is spent. The level rules are plain functions of their arguments. The
 * other two cases run on the engine fixture, driving Application state and stepping frames.
 */
#include "app/application_event_system.h"
#include "app/frame_work_budget.h"
#include "app/stage_progression_policy.h"
#include "engine/system/application.h"
#include "support/engine/engine_test.h"

namespace Pourwell
{
namespace
{
using namespace StageProgressionPolicy;
using AppFlowTest = EngineTest;

IsAvailable UpTo(int last)
{
    // The limit is captured by value, so the returned check can outlive this call.
    return [last](int level) { return level <= last; };
}

TEST(StageProgression, ChoosesTheLevelOfASession)
{
    // The stored level 5 is already cleared, so 6 follows. In the next rows 9 is not available, so
    // the session falls back to 8 when the flag is set and otherwise stays at 3. An explicit 0 is
    // raised to 1.
    EXPECT_EQ(SelectForSession(5, 5, UpTo(9), {}, false, {}), 6);
    EXPECT_EQ(SelectForSession(3, 8, UpTo(8), {}, true, {}), 8);
    EXPECT_EQ(SelectForSession(3, 8, UpTo(8), {}, false, {}), 3);
    EXPECT_EQ(SelectForSession(3, 8, UpTo(8), 0, false, {}), 1);
    // With a candidate list the next level is the next listed one, so 3 leads to 5. In the rows
    // below 5 is not available, and the choice falls back to 3.
    EXPECT_EQ(SelectForSession(3, 3, UpTo(9), {}, false, Candidates{1, 2, 3, 5, 8}), 5);
    EXPECT_EQ(SelectForSession(1, 4, UpTo(3), {}, true, Candidates{1, 2, 3, 5}), 3);
    EXPECT_EQ(SelectForSession(9, 4, UpTo(3), {}, false, Candidates{1, 2, 3, 5}), 3);
}

TEST(StageProgression, ChoosesTheLevelAfterAClear)
{
    // The level after the second argument is tried first: 5 here, which is not available, so the
    // level after 2 is taken. Two rows below, 6 is available and wins over 3.
    EXPECT_EQ(SelectAfterClear(2, 3, UpTo(3), Candidates{1, 2, 3, 5, 8}), 3);
    EXPECT_EQ(SelectAfterClear(3, 3, UpTo(3), Candidates{1, 2, 3}), 3);
    EXPECT_EQ(SelectAfterClear(2, 5, UpTo(9), {}), 6);
    EXPECT_EQ(SelectAfterClear(2, 5, UpTo(5), {}), 3);
    EXPECT_FALSE(ReturnsToLobbyAfterClear(9, 9));
    EXPECT_TRUE(ReturnsToLobbyAfterClear(3, 10));
}

TEST_F(AppFlowTest, EachRealChangeOfForegroundGivesOneEvent)
{
    std::string seen;
    int raw = 0;
    ApplicationEventSystem::Bootstrap();
    // The second call must not subscribe again, or the raw count below would double.
    ApplicationEventSystem::Bootstrap();
    ApplicationEventSystem::OnAppStateBackground.Add([&] { seen += "B"; });
    ApplicationEventSystem::OnAppStateForeground.Add([&] { seen += "F"; });
    ApplicationEventSystem::RawForegroundChanged.Add([&](bool) { ++raw; });
    const auto leaveAndReturn = [] {
        for (const bool foreground : {false, true})
        {
            Application::SetFocused(foreground);
            Application::SetPaused(!foreground);
        }
    };

    leaveAndReturn();
    ApplicationEventSystem::SetIsWatchingAd(true);
    leaveAndReturn();
    ApplicationEventSystem::SetIsWatchingAd(false);
    ApplicationEventSystem::SetIsDoingIAP(true);
    leaveAndReturn();
    EXPECT_EQ(seen, "BF");
    // Each of the three rounds makes four raw changes, since focus and pause both report. The raw
    // event still fires during an ad or a purchase, while the filtered events stay silent.
    EXPECT_EQ(raw, 12);
}

TEST_F(AppFlowTest, AnExhaustedBudgetWaitsForTheNextFrame)
{
    FrameWorkBudget budget;
    {
        // This measurement begins in one frame and ends after the reset of the next. It must not
        // use up the new frame's budget, so work may start at once.
        const auto acrossFrames = budget.Measure();
        Step();
        budget.ResetFrame();
    }
    EXPECT_TRUE(budget.BeforeWorkAsync().IsDone());

    budget.Exhaust();
    std::stop_source cancel;
    const Task<> waiting = budget.BeforeWorkAsync();
    const Task<> cancelled = budget.BeforeWorkAsync(cancel.get_token());
    EXPECT_FALSE(waiting.IsDone());
    // Cancelling before the step makes the second wait end with an error, while the first simply
    // resumes in the next frame.
    cancel.request_stop();
    Step();
    EXPECT_TRUE(waiting.IsDone());
    EXPECT_THROW(cancelled.Result(), CancelledError);
}
} // namespace
} // namespace Pourwell
