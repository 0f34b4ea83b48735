#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace Pourwell::Platform
{
/// Guards the callbacks of one request: only the first to be called runs.
class FirstAnswer
{
public:
    template <typename... Args>
    std::function<void(Args...)> Guard(std::function<void(Args...)> callback) const
    {
        return [done = _done, callback = std::move(callback)](Args... args) {
            if (!std::exchange(*done, true) && callback)
                callback(args...);
        };
    }

private:
    std::shared_ptr<bool> _done = std::make_shared<bool>(false);
};

template <typename Callback, typename... Args>
void CallIfSet(const Callback& callback, Args... args)
{
    if (callback)
        callback(args...);
}

/// Runs the second action even when the first throws, and then lets the error travel on.
inline void RunThen(const std::function<void()>& first, const std::function<void()>& second)
{
    try
    {
        first();
    }
    catch (const std::exception&)
    {
        second();
        throw;
    }
    second();
}
} // namespace Pourwell::Platform
