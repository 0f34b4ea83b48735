#pragma once

#include "engine/tasks/background.h"
#include "engine/tasks/wait.h"

#include <chrono>

namespace Pourwell::Utilities
{
namespace AsyncExtensions
{
inline Task<> DelayFramesAsync(int frameCount, std::stop_token cancel = {})
{
    if (frameCount < 0)
        throw RangeError("frameCount");
    for (int frame = 0; frame < frameCount; ++frame)
        co_await Wait::NextFrame(cancel);
}

/// The work must not touch the engine. What it throws is thrown to whoever awaits it.
template <typename Work, typename T = std::invoke_result_t<Work&>>
Task<T> RunOnBackgroundThread(Work work, std::stop_token cancel = {})
{
    ThrowIfCancelled(cancel);
    co_return co_await Background::Run([work = std::move(work), cancel]() mutable {
        ThrowIfCancelled(cancel);
        return work();
    });
}
} // namespace AsyncExtensions

/// Runs one function at a time on another thread, for a caller that polls instead of awaiting.
template <typename T>
class BackgroundJob
{
public:
    /// One of the two is set.
    struct Outcome
    {
        std::optional<T> result;
        std::exception_ptr error;
    };

    bool IsRunning() const { return _task.IsRunning(); }

    /// Stands still once the outcome has been taken.
    double ElapsedSeconds() const
    {
        return _started ? std::chrono::duration<double>(_stopped.value_or(Watch::now()) - *_started).count() : 0.0;
    }

    void Start(std::function<T()> work)
    {
        if (!work)
            throw ArgumentError("work");
        if (IsRunning())
            throw InvalidOperationError("이미 실행 중인 작업이 있다");
        _started = Watch::now();
        _stopped.reset();
        _task = Background::Run([work = std::move(work)] { return Attempt(work); });
    }

    /// The work runs on, and its outcome is dropped.
    void Cancel() { *this = {}; }

    /// Nothing until the work has ended, and after the outcome was taken.
    std::optional<Outcome> TryTake()
    {
        if (!_task.IsValid() || IsRunning())
            return std::nullopt;
        _stopped = Watch::now();
        return std::exchange(_task, {}).Result();
    }

private:
    using Watch = std::chrono::steady_clock;

    static Outcome Attempt(const std::function<T()>& work)
    {
        try
        {
            return {work(), nullptr};
        }
        catch (const std::exception&)
        {
            return {std::nullopt, std::current_exception()};
        }
    }

    Task<Outcome> _task;
    std::optional<Watch::time_point> _started;
    std::optional<Watch::time_point> _stopped;
};
} // namespace Pourwell::Utilities
