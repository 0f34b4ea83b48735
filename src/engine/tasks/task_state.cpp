/*
 * Holds the outcomes of tasks and the frames of the coroutines that wait for them. SuspendUntil
 * leaves a continuation with the awaited State, and Finish runs it, which resumes the Frame. Stop
 * destroys a parked coroutine, but merely marks a running one, which SuspendUntil then destroys at
 * its next wait. The set of live frames lets AbandonAll reach the coroutines that are left.
 */
#include "engine/tasks/task_state.h"

#include "base/log.h"

#include <unordered_set>
#include <utility>

namespace Pourwell::TaskDetail
{
namespace
{
std::unordered_set<std::shared_ptr<Frame>>& LiveFrames()
{
    static auto* frames = new std::unordered_set<std::shared_ptr<Frame>>();
    return *frames;
}
} // namespace

State::State() = default;

State::~State()
{
    if (_error && !_observed && !IsCancelled())
        Log::Error("[Task] Unobserved failure: {0}", MessageOf(_error));
}

bool State::IsCancelled() const
{
    if (!_error)
        return false;
    try
    {
        std::rethrow_exception(_error);
    }
    catch (const CancelledError&)
    {
        return true;
    }
    catch (...)
    {
        return false;
    }
}

std::exception_ptr State::ObserveError()
{
    // A look before the end does not count, so a later failure is still logged.
    _observed = _done;
    return _done ? _error : nullptr;
}

void State::RethrowError()
{
    if (!_done)
        throw InvalidOperationError("The task has not ended yet.");
    if (const std::exception_ptr error = ObserveError())
        std::rethrow_exception(error);
}

void State::SetError(std::exception_ptr error)
{
    _error = std::move(error);
}

void State::Finish()
{
    // Set before the continuations run, so that they can read the result and a WhenDone from
    // inside them runs at once.
    _done = true;
    parts.clear();
    // The list is moved out first, because a continuation may destroy this state or add to it.
    for (const auto& continuation : std::exchange(_continuations, {}))
        continuation();
}

void State::WhenDone(std::function<void()> continuation)
{
    if (_done)
        continuation();
    else
        _continuations.push_back(std::move(continuation));
}

void Frame::Resume()
{
    // A coroutine destroyed while it waited leaves its continuation behind, which ends up here and
    // does nothing.
    if (!handle)
        return;
    running = true;
    handle.resume();
}

void Frame::Stop()
{
    stopped = true;
    if (const std::shared_ptr<Frame> awaited = std::exchange(inner, {}).lock())
        awaited->Stop();
    // The handle is taken out before the destruction, so that a Stop from a local's destructor
    // cannot destroy the frame twice.
    if (handle && !running)
        std::exchange(handle, nullptr).destroy();
}

PromiseBase::PromiseBase() : _frame(std::make_shared<Frame>())
{
    LiveFrames().insert(_frame);
}

PromiseBase::~PromiseBase()
{
    _frame->handle = nullptr;
    LiveFrames().erase(_frame);
}

void PromiseBase::SuspendUntil(State& awaited)
{
    // Stop below may destroy the coroutine and this promise with it, so the frame is held by a
    // local.
    const std::shared_ptr<Frame> frame = _frame;
    frame->running = false;
    if (frame->stopped)
        frame->Stop();
    else
        awaited.WhenDone([frame] { frame->Resume(); });
}

void AbandonAll()
{
    // Destroying a promise erases its frame from the set, hence the copy.
    for (const auto& frame : std::vector(LiveFrames().begin(), LiveFrames().end()))
        frame->Stop();
}
} // namespace Pourwell::TaskDetail
