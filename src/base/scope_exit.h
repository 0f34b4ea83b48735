#pragma once

#include <utility>

namespace Pourwell
{
/// Runs an action when its scope is left, by whatever way. The action must not throw.
template <typename Action>
class [[nodiscard]] ScopeExit
{
public:
    explicit ScopeExit(Action action) : _action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

    ~ScopeExit()
    {
        if (_armed)
            _action();
    }

    void Dismiss() { _armed = false; }

private:
    Action _action;
    bool _armed = true;
};
} // namespace Pourwell
