/*
 * Starts, stops and awaits a coroutine through a Run that the copies of a Routine share. The
 * promise owns the State and Run refers to it weakly. The promise's destructor ends the State,
 * both when the body runs out and when the routine is stopped, so waiters are released either way.
 */
#include "engine/tasks/routine.h"

#include "engine/tasks/background.h"

#include <utility>

namespace Pourwell
{
struct Routine::Run
{
    std::shared_ptr<TaskDetail::Frame> frame;
    std::weak_ptr<TaskDetail::State> state;
    bool started = false;

    ~Run()
    {
        // A coroutine that was never started is still suspended at its beginning, and nothing else
        // would destroy it.
        if (!started)
            frame->Stop();
    }
};

Routine::promise_type::~promise_type()
{
    // Cleared before Finish, so that waiters who run inside it already find the routine not
    // running.
    GetFrame()->handle = nullptr;
    // Whoever stops a routine must not find its waiters running inside that call.
    if (GetFrame()->stopped)
        Background::PostToMainThread([ended = state] { ended->Finish(); });
    else
        state->Finish();
}

Routine Routine::promise_type::get_return_object()
{
    GetFrame()->handle = std::coroutine_handle<promise_type>::from_promise(*this);
    // The body has not begun, as the coroutine suspends first. With this flag down, Stop can
    // destroy it at once.
    GetFrame()->running = false;
    Routine routine;
    routine._run = std::make_shared<Run>(GetFrame(), state);
    return routine;
}

void Routine::promise_type::unhandled_exception()
{
    state->SetError(std::current_exception());
}

bool Routine::IsRunning() const
{
    return _run && _run->started && _run->frame->handle && !_run->frame->stopped;
}

void Routine::Stop() const
{
    // This handle may be a local of the routine itself.
    if (const std::shared_ptr<Run> run = _run)
        run->frame->Stop();
}

bool Routine::await_ready() const
{
    return !_run || !_run->frame->handle;
}

bool Routine::Start() const
{
    const std::shared_ptr<Run> run = _run;
    // The exchange tests and marks in one step, so a second start resumes nothing.
    if (!run || std::exchange(run->started, true))
        return false;
    run->frame->Resume();
    return true;
}

bool Routine::RunInside(TaskDetail::PromiseBase& waiter) const
{
    // Locked before Start, because the body may run to its end in there and destroy the promise
    // that owns the state.
    const std::shared_ptr<TaskDetail::State> state = _run->state.lock();
    TaskDetail::Frame& outer = *waiter.GetFrame();
    if (!_run->started && !outer.stopped)
    {
        // Linked before Start, so that stopping the outer routine during the first stretch of the
        // inner one reaches both.
        outer.inner = _run->frame;
        Start();
    }
    // False lets the waiter go straight on when the inner routine ended without waiting. A stopped
    // waiter goes to SuspendUntil instead, which destroys it.
    if (state->IsDone() && !outer.stopped)
        return false;
    waiter.SuspendUntil(*state);
    return true;
}
} // namespace Pourwell
