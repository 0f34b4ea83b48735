/*
 * Makes tasks that end after frames, times or conditions, and tasks made of other tasks. Enqueue
 * puts a condition into the Queue of a phase; the Queue polls its Waiters, and one that is over
 * finishes its state, which resumes whoever awaits it. Combine polls nothing and hangs
 * continuations on its parts. Queues and continuations refer to the outcome weakly, so whoever
 * wants a wait to go on must hold its Task.
 */
#include "engine/tasks/wait.h"

#include "engine/scene/frame_loop.h"
#include "engine/system/engine_state.h"

#include <utility>

namespace Pourwell::Wait
{
namespace
{
using TaskDetail::State;
using TaskDetail::ValueState;

/// Sums of frame times miss a round number by a hair; that must not cost a frame.
constexpr double TimeTolerance = 1e-6;

struct Waiter
{
    std::weak_ptr<State> state;
    std::function<bool()> isOver;
    std::stop_token cancel;

    /// Says whether the wait is finished with.
    bool Poll() const
    {
        const std::shared_ptr<State> held = state.lock();
        // Nobody holds the task any more, so the wait is dropped without asking its condition.
        if (!held)
            return true;
        try
        {
            // Tested before the condition, so a cancelled wait fails even if its condition holds
            // by now.
            ThrowIfCancelled(cancel);
            if (!isOver())
                return false;
        }
        catch (const std::exception&)
        {
            // A cancellation and a condition that throws both end the wait with that error.
            held->SetError(std::current_exception());
        }
        // Outside the try block, so that an exception from a continuation is not taken for a
        // failure of this wait.
        held->Finish();
        return true;
    }
};

/// The waits that are tested in one phase of the frame.
template <FramePhase Phase>
struct Queue : Tracked
{
    std::vector<Waiter> waiters;

    Queue() { FrameLoop::On(Phase).Add(this, &Queue::Poll); }

    void Poll()
    {
        std::vector<Waiter> remaining;
        // The list is emptied first, since a finished wait resumes coroutines that may enqueue new
        // ones. Those are first polled when the phase runs again.
        for (Waiter& waiter : std::exchange(waiters, {}))
        {
            if (!waiter.Poll())
                remaining.push_back(std::move(waiter));
        }
        // Older waits go back in front. With A, B and C waiting, if B ends and its coroutine
        // enqueues D, the list becomes A, C, D.
        waiters.insert(waiters.begin(), std::move_iterator(remaining.begin()), std::move_iterator(remaining.end()));
    }
};

template <FramePhase Phase = FramePhase::Tasks>
Task<> Enqueue(std::function<bool()> isOver, std::stop_token cancel)
{
    // The task has failed already, so awaiting it throws without giving up a frame.
    if (cancel.stop_requested())
        return Task<>::Failed(CancelledError());
    const auto state = std::make_shared<ValueState<void>>();
    EngineState<Queue<Phase>>().waiters.push_back({state, std::move(isOver), std::move(cancel)});
    return Task<>(state);
}

/// A task made of others. As each ends without an error, decide(outcome, index) says whether the whole has ended.
/// The parts do not keep the whole alive, so that all of it is dropped when its waiter is stopped.
template <typename T, typename Decide>
Task<T> Combine(const std::vector<AnyTask>& tasks, Decide decide)
{
    const auto whole = std::make_shared<ValueState<T>>();
    // Stops as soon as the whole is done: if the first task given to Any has already ended, the
    // others are not hooked up.
    for (int index = 0; index < static_cast<int>(tasks.size()) && !whole->IsDone(); ++index)
    {
        // An empty task counts as one that has ended without an error.
        const std::shared_ptr<State> part = tasks[index].state ? tasks[index].state : Task<>::Completed().SharedState();
        // The whole holds its parts, or a Delay made just for it would be dropped by its queue.
        // This precedes WhenDone, which may finish the whole at once and clear the list.
        whole->parts.push_back(part);
        // The part is captured as a plain pointer, because owning it from its own continuation
        // would form a cycle.
        part->WhenDone([weakWhole = std::weak_ptr(whole), ended = part.get(), index, decide] {
            const auto outcome = weakWhole.lock();
            if (!outcome || outcome->IsDone())
                return;
            // The error counts as looked at on the part and passes to the whole, which logs it if
            // nobody looks there either.
            const std::exception_ptr error = ended->ObserveError();
            outcome->SetError(error);
            if (error || decide(*outcome, index))
                outcome->Finish();
        });
    }
    return Task<T>(whole);
}
} // namespace

Task<> NextFrame(std::stop_token cancel)
{
    return Frames(1, std::move(cancel));
}

Task<> Frames(int count, std::stop_token cancel)
{
    if (count <= 0)
        return Task<>::Completed();
    // Frames(2) called when FrameCount is 10 ends at the first poll that reads 12 or more.
    return Enqueue([first = Time::FrameCount(), count] { return Time::FrameCount() - first >= count; },
                   std::move(cancel));
}

Task<> EndOfFrame(std::stop_token cancel)
{
    // The condition holds from the start, so the wait ends the next time its phase is polled.
    return Enqueue<FramePhase::EndOfFrame>([] { return true; }, std::move(cancel));
}

Task<> FixedStep(std::stop_token cancel)
{
    return Enqueue<FramePhase::FixedStep>([] { return true; }, std::move(cancel));
}

Task<> Delay(double seconds, Clock clock, std::stop_token cancel)
{
    // A delay of 0.5 from 2.0 ends at 2.499999, so a clock that has added up to 2.4999999 is not
    // held back for another frame.
    const double end = Time::NowOn(clock) + seconds - TimeTolerance;
    const int firstFrame = Time::FrameCount();
    // The frame test makes even a delay of zero or less last until a later frame.
    return Enqueue([=] { return Time::FrameCount() > firstFrame && Time::NowOn(clock) >= end; }, std::move(cancel));
}

Task<> Seconds(double seconds, std::stop_token cancel)
{
    return Delay(seconds, Clock::Scaled, std::move(cancel));
}

Task<> UnscaledSeconds(double seconds, std::stop_token cancel)
{
    return Delay(seconds, Clock::Unscaled, std::move(cancel));
}

Task<> RealSeconds(double seconds, std::stop_token cancel)
{
    return Delay(seconds, Clock::Real, std::move(cancel));
}

Task<> Until(std::function<bool()> condition, std::stop_token cancel)
{
    // A condition that holds now costs no frame. If it throws here, the exception leaves Until
    // itself; from a later poll it becomes the task's error.
    if (!cancel.stop_requested() && condition())
        return Task<>::Completed();
    return Enqueue(std::move(condition), std::move(cancel));
}

Task<> While(std::function<bool()> condition, std::stop_token cancel)
{
    return Until(std::not_fn(std::move(condition)), std::move(cancel));
}

Task<> All(std::vector<AnyTask> tasks)
{
    if (tasks.empty())
        return Task<>::Completed();
    // Shared, because each part's continuation has its own copy of the lambda. Three parts count
    // 2, 1, 0, and the last ends the whole; an error ends it sooner.
    const auto remaining = std::make_shared<std::size_t>(tasks.size());
    return Combine<void>(tasks, [remaining](State&, int) { return --*remaining == 0; });
}

Task<int> Any(std::vector<AnyTask> tasks)
{
    // Without parts nothing would ever finish the whole.
    if (tasks.empty())
        throw ArgumentError("There is no task to wait for.");
    // The value is the index of the first task to end, or the lowest index if several had ended
    // before the call. If that first one failed, its error is passed on instead.
    return Combine<int>(tasks, [](ValueState<int>& outcome, int index) {
        outcome.value = index;
        return true;
    });
}

Task<bool> AtMost(AnyTask task, double seconds, Clock clock, std::stop_token cancel)
{
    // Index 0 is the task and 1 the delay, so true means that the task ended in time. The token
    // belongs to the delay: cancelling it fails the combined wait and leaves the task itself
    // alone.
    return Combine<bool>({task, Delay(seconds, clock, std::move(cancel))}, [](ValueState<bool>& outcome, int index) {
        outcome.value = index == 0;
        return true;
    });
}

Task<bool> WasCancelled(AnyTask task)
{
    try
    {
        // Going through All gives a task whose await throws the error. One that is not a
        // CancelledError passes on to whoever awaits this.
        co_await All({task});
        co_return false;
    }
    catch (const CancelledError&)
    {
        co_return true;
    }
}
} // namespace Pourwell::Wait
