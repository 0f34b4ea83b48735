/*
 * Checks how coroutines start, wait, fail and end under the engine's frame loop. Task coroutines
 * run at once up to their first unfinished wait and go on inside the call that completes it.
 * Routines belong to a component and stop with it, while a Task made by a component outlives it.
 * Step, RunFor and Await advance the frames, so waits are measured by Time::FrameCount() at 60
 * frames a second.
 */
#include "base/scope_exit.h"
#include "engine/tasks/background.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/wait.h"
#include "support/engine/engine_test.h"

#include <thread>

namespace Pourwell
{
namespace
{
using TaskTest = EngineTest;

// The task is taken by value, so the coroutine's frame holds it for as long as it is suspended.
Task<int> Doubled(Task<int> input)
{
    co_return 2 * co_await input;
}

Task<> FailAfter(double seconds)
{
    co_await Wait::Seconds(seconds);
    throw FormatError("boom");
}

struct Popup : Component
{
    // Long enough to need its own allocation, so reading it after the component was freed would
    // touch released memory.
    std::string reward = "a reward whose text lives on the heap";
    int ticks = 0;
    int cleanUps = 0;

    // Reads members after the wait, when the object may be destroyed. The suspended frame must
    // therefore keep the component's memory, though IsAlive() is false by then.
    Task<std::string> Claim(Task<> ad)
    {
        co_await ad;
        co_return IsAlive() ? "open" : reward + " from " + Name();
    }

    Routine Tick()
    {
        // The loop below never ends, so this runs only when the routine is stopped and its frame
        // destroyed.
        const ScopeExit cleanUp([this] { ++cleanUps; });
        while (true)
        {
            ++ticks;
            co_await Wait::NextFrame();
        }
    }

    Routine TickInside() { co_await Tick(); }

    Routine PollLocal()
    {
        const std::vector<int> local(3);
        // The condition never holds, since ticks is at least 1 and local[2] is 0. It refers to a
        // local of this frame, so it must not be polled once the routine has been stopped.
        co_await Wait::AtMost(Wait::Until([&] { return ++ticks < local[2]; }), 100.0);
    }

    Routine HideSelf()
    {
        co_await Wait::NextFrame();
        SetActive(false);
        // Still runs, because a routine that stops itself goes on to its next wait. The Tick()
        // awaited below never begins, which leaves ticks at 1.
        ++ticks;
        co_await Tick();
    }
};

TEST_F(TaskTest, ManyMayAwaitOneTaskAndGoOnInsideItsCompletion)
{
    const CompletionSource<int> source;
    const Task<int> first = Doubled(source.GetTask());
    const Task<int> second = Doubled(first);
    const Task<int> third = Doubled(source.GetTask());
    EXPECT_THROW(second.Result(), InvalidOperationError);
    // The waiting coroutines finish before this returns: 5 becomes 10 in first and 20 in second,
    // without a frame passing.
    EXPECT_TRUE(source.TrySetResult(5));
    EXPECT_FALSE(source.TrySetCancelled());
    EXPECT_EQ(second.Result(), 20);
    EXPECT_EQ(third.Result(), 10);
}

TEST_F(TaskTest, OnlyUnobservedFailuresAreLogged)
{
    EXPECT_THROW(Await(FailAfter(0.1)), FormatError);
    // Nobody looks at this result, yet nothing is logged, because cancellation does not count as a
    // failure.
    Doubled(Task<int>::Failed(CancelledError()));
    EXPECT_TRUE(TakeErrors().empty());
    FailAfter(0.1);
    RunFor(0.2);
    EXPECT_TRUE(TakeError("boom"));
}

TEST_F(TaskTest, DelaysFollowTheirClocks)
{
    Time::SetScale(0.5f);
    const Task<> scaled = Wait::Seconds(1.0);
    const Task<> real = Wait::RealSeconds(1.0);
    // One unscaled second is 60 frames. At half speed the scaled wait needs twice that, 120 in
    // all.
    Await(Wait::UnscaledSeconds(1.0));
    EXPECT_EQ(Time::FrameCount(), 60);
    EXPECT_TRUE(real.IsDone());
    Await(scaled);
    EXPECT_EQ(Time::FrameCount(), 120);
}

TEST_F(TaskTest, AMemberTaskResumesAfterItsObjectIsGone)
{
    const CompletionSource<> ad;
    const Ref<Popup> popup = SceneObject::Create("popup").Add<Popup>();
    const std::weak_ptr<Component> memory = popup->weak_from_this();
    const Task<std::string> claim = popup->Claim(ad.GetTask());
    const Task<> tied = Wait::Seconds(9.0, popup->DestroyToken());
    popup->Object().Destroy();
    Step(2);
    // The reference reads as empty once the object is destroyed, even while the waiting Claim()
    // still holds the memory. That is freed when the claim has finished.
    EXPECT_FALSE(popup);
    EXPECT_TRUE(tied.IsCancelled());

    ad.TrySetResult();
    EXPECT_EQ(claim.Result(), "a reward whose text lives on the heap from popup");
    EXPECT_TRUE(memory.expired());
}

TEST_F(TaskTest, RoutinesStopWithTheirObjectAlongWithWhatTheyAwait)
{
    Popup& popup = SceneObject::Create("popup").Add<Popup>();
    const Routine routine = popup.StartRoutine(popup.TickInside());
    popup.StartRoutine(popup.PollLocal());
    Step(2);
    EXPECT_TRUE(routine.IsRunning());
    // Each routine counts once when it starts and once in each of the two frames: 2 + 2 * 2 = 6.
    EXPECT_EQ(popup.ticks, 6);

    popup.SetActive(false);
    // Stopping the outer routine also destroys the Tick() it awaits, at once and not in the next
    // frame. Activating the object again revives neither.
    EXPECT_EQ(popup.cleanUps, 1);
    EXPECT_FALSE(popup.StartRoutine(popup.Tick()).IsRunning());
    popup.SetActive(true);
    Step(2);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(popup.ticks, 6);
}

TEST_F(TaskTest, ARoutineThatStopsItselfRunsUpToItsNextWait)
{
    Popup& popup = SceneObject::Create("popup").Add<Popup>();
    popup.StartRoutine(popup.HideSelf());
    Step(4);
    EXPECT_EQ(popup.ticks, 1);
}

TEST_F(TaskTest, ATimeOutEndsOnlyTheWait)
{
    const Task<> slow = Wait::Seconds(2.0);
    EXPECT_FALSE(Await(Wait::AtMost(slow, 1.0)));
    // The first time-out left slow running, so one more second completes it, at frame 120 rather
    // than 180.
    EXPECT_TRUE(Await(Wait::AtMost(slow, 5.0)));
    EXPECT_EQ(Time::FrameCount(), 120);
}

TEST_F(TaskTest, AllAndAnyCombineTasks)
{
    // Any gives the index of the task that finished first, here the two-frame one. All then takes
    // three more frames, and an empty Task counts as done.
    EXPECT_EQ(Await(Wait::Any({Wait::Frames(3), Wait::Frames(2)})), 1);
    Await(Wait::All({Wait::Frames(3), Task<>(), Wait::Frames(2)}));
    EXPECT_EQ(Time::FrameCount(), 5);
    EXPECT_THROW(Await(Wait::All({Wait::Seconds(500.0), FailAfter(0.1)})), FormatError);
}

TEST_F(TaskTest, CancellationFollowsLinksAndTimers)
{
    CancellationSource outer;
    const CancellationSource inner(outer.Token());
    outer.CancelAfter(0.1);
    // Replaces the earlier timer, so the cancellation comes after 60 frames and not 6. It reaches
    // the wait through the linked inner source.
    outer.CancelAfter(1.0);
    const CompletionSource<int> never;
    EXPECT_TRUE(Await(Wait::WasCancelled(Wait::OrCancel(never.GetTask(), inner.Token()))));
    EXPECT_EQ(Time::FrameCount(), 60);
}

TEST_F(TaskTest, BackgroundWorkReturnsToTheLoop)
{
    EXPECT_NE(Await(Background::Run([] { return std::this_thread::get_id(); })), std::this_thread::get_id());
    EXPECT_THROW(Await(Background::Run([] { throw IoError("disk"); })), IoError);
}

TEST_F(TaskTest, AResetFreesWaitingCoroutines)
{
    Popup& popup = SceneObject::Create("popup").Add<Popup>();
    const std::weak_ptr<Component> memory = popup.weak_from_this();
    // The source is a temporary, so nothing can ever resume this claim. Its frame still holds the
    // component until the restart frees it.
    popup.Claim(CompletionSource<>().GetTask());
    RestartEngine();
    EXPECT_TRUE(memory.expired());
}
} // namespace
} // namespace Pourwell
