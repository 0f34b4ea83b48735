#pragma once

#include "engine/tasks/task.h"

namespace Pourwell
{
/// Work on other threads, and the way back to the frame loop.
class Background
{
public:
    /// Runs work, which must not touch the engine, on another thread. The task ends on the frame loop, with the
    /// work's value or error.
    template <typename Work, typename T = std::invoke_result_t<Work&>>
    static Task<T> Run(Work work)
    {
        const auto state = std::make_shared<TaskDetail::ValueState<T>>();
        Start(state, [work = std::move(work), outcome = state.get()]() mutable {
            if constexpr (std::is_void_v<T>)
                work();
            else
                outcome->value.emplace(work());
        });
        return Task<T>(state);
    }

    /// From any thread: runs the action on the frame loop, in the next tasks phase.
    static void PostToMainThread(std::function<void()> action);

    /// The jobs whose threads are still at work.
    static int InFlight();

private:
    friend class FrameLoop;
    friend class Engine;

    static void Start(std::shared_ptr<TaskDetail::State> state, std::function<void()> work);
    static void Deliver();
    static void Abandon();
};
} // namespace Pourwell
