#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

/// The machinery under Task and Routine.
namespace Pourwell::TaskDetail
{
/// The outcome that all copies of a task share.
class State
{
public:
    State();
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    /// Logs a failure that nobody looked at.
    ~State();

    bool IsDone() const { return _done; }
    bool IsCancelled() const;
    bool HasError() const { return _done && _error; }
    std::exception_ptr ObserveError();
    void RethrowError();

    void SetError(std::exception_ptr error);
    /// Runs the continuations, in the order in which they came.
    void Finish();
    /// At once, if it is done already.
    void WhenDone(std::function<void()> continuation);

    /// The tasks that this one is made of. A wait that nobody holds any more is dropped.
    std::vector<std::shared_ptr<State>> parts;

private:
    std::vector<std::function<void()>> _continuations;
    std::exception_ptr _error;
    bool _done = false;
    bool _observed = false;
};

template <typename T>
struct ValueState : State
{
    std::optional<T> value;
};

template <>
struct ValueState<void> : State
{
};

/// A coroutine's frame, which can be given up while it waits.
struct Frame
{
    std::coroutine_handle<> handle;
    /// The routine that this one is waiting for, which stops with it.
    std::weak_ptr<Frame> inner;
    bool running = true;
    bool stopped = false;

    void Resume();
    /// Destroys the frame now, or at its next wait if it is running.
    void Stop();
};

/// What the promises of tasks and routines share.
class PromiseBase
{
public:
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;

    /// Parks the coroutine until the state is done.
    void SuspendUntil(State& awaited);
    const std::shared_ptr<Frame>& GetFrame() const { return _frame; }

protected:
    PromiseBase();
    ~PromiseBase();

    /// A member coroutine's first argument is its object.
    template <typename First, typename... Rest>
    explicit PromiseBase(First& first, Rest&...) : PromiseBase()
    {
        if constexpr (requires { first.weak_from_this(); })
            _owner = first.weak_from_this().lock();
    }

private:
    std::shared_ptr<Frame> _frame;
    std::shared_ptr<const void> _owner;
};

/// Destroys every waiting coroutine.
void AbandonAll();
} // namespace Pourwell::TaskDetail
