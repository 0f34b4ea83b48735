#pragma once

#include "engine/tasks/task.h"

namespace Pourwell
{
/// A coroutine that can be stopped at any wait, for animation that must end with its object. It does nothing until
/// it is given to Component::StartRoutine, or awaited by another routine, with which it then stops. The value is a
/// handle: copies name the same run, and an empty one is not running.
///
///     Routine Lamp::Blink() { while (true) { Toggle(); co_await Wait::Seconds(0.5f); } }
///     _blink = StartRoutine(Blink());
class Routine
{
public:
    struct promise_type : TaskDetail::PromiseBase, TaskDetail::Returns<void>
    {
        template <typename... Args>
        promise_type(Args&... args) : PromiseBase(args...)
        {
        }

        ~promise_type();

        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void unhandled_exception();
    };

    Routine() = default;

    bool IsRunning() const;
    /// Its local variables are destroyed. Whoever awaits it goes on in the next frame.
    void Stop() const;

    bool await_ready() const;
    void await_resume() const {}

    template <typename Promise>
    bool await_suspend(std::coroutine_handle<Promise> waiter) const
    {
        return RunInside(waiter.promise());
    }

private:
    friend class Component;

    struct Run;

    /// False if it had been started before.
    bool Start() const;
    bool RunInside(TaskDetail::PromiseBase& waiter) const;

    std::shared_ptr<Run> _run;
};
} // namespace Pourwell
