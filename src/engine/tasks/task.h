#pragma once

#include "base/errors.h"
#include "engine/tasks/task_state.h"

#include <stop_token>
#include <type_traits>

namespace Pourwell
{
template <typename T = void>
class Task;

namespace TaskDetail
{
template <typename T>
struct Returns
{
    std::shared_ptr<ValueState<T>> state = std::make_shared<ValueState<T>>();

    void return_value(T value) { state->value.emplace(std::move(value)); }
};

template <>
struct Returns<void>
{
    std::shared_ptr<ValueState<void>> state = std::make_shared<ValueState<void>>();

    void return_void() {}
};
} // namespace TaskDetail

/// Work on the frame loop that ends with a T or an error. As a coroutine it runs at once up to its first wait, and
/// goes on whether or not anyone keeps the Task. Copies share the outcome, and any number may await it. An error that
/// nobody looked at is logged, unless it is a CancelledError.
///
/// A coroutine takes its parameters by value and is never a capturing lambda. A member coroutine of a component, or
/// of any class that is held by shared_ptr and derives from enable_shared_from_this, keeps that memory alive; after
/// a wait a component asks IsAlive() before it touches the scene.
template <typename T>
class Task
{
public:
    using State = TaskDetail::ValueState<T>;

    struct promise_type : TaskDetail::PromiseBase, TaskDetail::Returns<T>
    {
        template <typename... Args>
        promise_type(Args&... args) : PromiseBase(args...)
        {
        }

        Task get_return_object()
        {
            GetFrame()->handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this->state);
        }

        std::suspend_never initial_suspend() noexcept { return {}; }
        void unhandled_exception() { this->state->SetError(std::current_exception()); }

        std::suspend_never final_suspend() noexcept
        {
            this->state->Finish();
            return {};
        }
    };

    /// No work: it counts as done, and a Task<> may be awaited.
    Task() = default;
    explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}

    /// Task<>::Completed() or Task<int>::Completed(3).
    template <typename... Value>
    static Task Completed(Value&&... value)
    {
        const auto state = std::make_shared<State>();
        if constexpr (!std::is_void_v<T>)
            state->value.emplace(std::forward<Value>(value)...);
        state->Finish();
        return Task(state);
    }

    template <typename E>
    static Task Failed(E error)
    {
        const auto state = std::make_shared<State>();
        state->SetError(std::make_exception_ptr(std::move(error)));
        state->Finish();
        return Task(state);
    }

    /// False for a default-constructed task.
    bool IsValid() const { return _state != nullptr; }
    bool IsRunning() const { return !IsDone(); }
    bool IsDone() const { return !_state || _state->IsDone(); }
    /// It ended with an error, which may be a cancellation.
    bool HasFailed() const { return _state && _state->HasError(); }
    bool IsCancelled() const { return _state && _state->IsCancelled(); }
    /// Null unless it has failed. The error then counts as looked at.
    std::exception_ptr Failure() const { return _state ? _state->ObserveError() : nullptr; }

    /// The value of a task that is done; throws its error.
    T Result() const
    {
        if (_state)
            _state->RethrowError();
        if constexpr (!std::is_void_v<T>)
        {
            if (!_state)
                throw InvalidOperationError("An empty task has no result.");
            if constexpr (std::is_copy_constructible_v<T>)
                return *_state->value;
            else
                return std::move(*_state->value);
        }
    }

    const std::shared_ptr<State>& SharedState() const { return _state; }

    struct Awaiter;
    Awaiter operator co_await() const { return Awaiter{*this}; }

private:
    std::shared_ptr<State> _state;
};

template <typename T>
struct Task<T>::Awaiter
{
    Task task;

    bool await_ready() const { return task.IsDone(); }
    T await_resume() const { return task.Result(); }

    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const
    {
        waiter.promise().SuspendUntil(*task._state);
    }
};

/// A task that is ended by hand, as when a popup is answered. Copies share it. Only the first ending counts, and
/// those who wait go on inside that call.
template <typename T = void>
class CompletionSource
{
public:
    Task<T> GetTask() const { return Task<T>(_state); }
    bool IsDone() const { return _state->IsDone(); }

    bool TrySetResult() const
        requires std::is_void_v<T>
    {
        return End([] {});
    }

    template <typename Value = T>
    bool TrySetResult(Value&& value) const
    {
        return End([&] { _state->value.emplace(std::forward<Value>(value)); });
    }

    bool TrySetError(std::exception_ptr error) const
    {
        return End([&] { _state->SetError(error); });
    }

    template <std::derived_from<std::exception> E>
    bool TrySetError(E error) const
    {
        return TrySetError(std::make_exception_ptr(std::move(error)));
    }

    bool TrySetCancelled() const { return TrySetError(CancelledError()); }

private:
    template <typename Store>
    bool End(Store store) const
    {
        if (IsDone())
            return false;
        store();
        const auto state = _state; // A waiter may destroy this source.
        state->Finish();
        return true;
    }

    std::shared_ptr<TaskDetail::ValueState<T>> _state = std::make_shared<TaskDetail::ValueState<T>>();
};

inline void ThrowIfCancelled(const std::stop_token& cancel)
{
    if (cancel.stop_requested())
        throw CancelledError();
}
} // namespace Pourwell
