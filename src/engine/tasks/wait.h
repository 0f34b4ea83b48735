#pragma once

#include "engine/scene/time.h"
#include "engine/tasks/task.h"

/// What tasks and routines await. Waits are tested once a frame, after the components' updates; one whose token has
/// been stopped then throws CancelledError.
namespace Pourwell::Wait
{
[[nodiscard]] Task<> NextFrame(std::stop_token cancel = {});
[[nodiscard]] Task<> Frames(int count, std::stop_token cancel = {});
/// After this frame's layout.
[[nodiscard]] Task<> EndOfFrame(std::stop_token cancel = {});
/// After the next physics step.
[[nodiscard]] Task<> FixedStep(std::stop_token cancel = {});

/// A delay never ends in the frame in which it began.
[[nodiscard]] Task<> Delay(double seconds, Clock clock, std::stop_token cancel = {});
[[nodiscard]] Task<> Seconds(double seconds, std::stop_token cancel = {});
[[nodiscard]] Task<> UnscaledSeconds(double seconds, std::stop_token cancel = {});
[[nodiscard]] Task<> RealSeconds(double seconds, std::stop_token cancel = {});

/// Does not wait if the condition holds already. What the condition throws ends the wait.
[[nodiscard]] Task<> Until(std::function<bool()> condition, std::stop_token cancel = {});
[[nodiscard]] Task<> While(std::function<bool()> condition, std::stop_token cancel = {});

/// A task of any type, seen only as something that ends.
struct AnyTask
{
    template <typename T>
    AnyTask(const Task<T>& task) : state(task.SharedState())
    {
    }

    std::shared_ptr<TaskDetail::State> state;
};

/// Ends when all have, or with the first error as soon as there is one. Read values with Result() afterwards.
[[nodiscard]] Task<> All(std::vector<AnyTask> tasks);
/// The index of the first to end, or its error. The others go on.
[[nodiscard]] Task<int> Any(std::vector<AnyTask> tasks);

/// True if the task ended in time (its error is thrown), false if the time ran out. Only the wait ends: the task
/// goes on.
[[nodiscard]] Task<bool> AtMost(AnyTask task, double seconds, Clock clock = Clock::Unscaled,
                                std::stop_token cancel = {});

/// The task's value, unless the token is stopped first. Only the wait is cancelled: the task goes on.
template <typename T>
[[nodiscard]] Task<T> OrCancel(Task<T> task, std::stop_token cancel)
{
    const Task<> cancelled = Until([] { return false; }, cancel);
    co_await Any({task, cancelled});
    co_return task.Result();
}

/// Awaits the task, and answers true instead of throwing if it was cancelled.
[[nodiscard]] Task<bool> WasCancelled(AnyTask task);
} // namespace Pourwell::Wait
