#pragma once

#include "base/errors.h"
#include "base/tracked.h"

#include <concepts>
#include <cstddef>

namespace Pourwell
{
[[noreturn]] void ThrowDeadRef();

/// Points at an object, a component or anything else that is Tracked, without owning it. It tests false once the
/// target is destroyed, and using it then throws InvalidOperationError. T may be only forward-declared in a header.
template <typename T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    /// For a part or an interface of something Tracked.
    Ref(T* target, Lifetime lifetime) : _target(target), _lifetime(std::move(lifetime)) {}

    template <typename U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target), _lifetime(target ? target->WatchLifetime() : Lifetime())
    {
    }

    template <typename U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target)
    {
    }

    template <typename U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : _target(other.Get()), _lifetime(other.WatchLifetime())
    {
    }

    /// Null when empty or destroyed.
    T* Get() const { return _lifetime.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }

    T* operator->() const
    {
        T* target = Get();
        if (!target)
            ThrowDeadRef();
        return target;
    }

    /// Empty when the target is no U.
    template <typename U>
    Ref<U> As() const
    {
        return Ref<U>(dynamic_cast<U*>(Get()), _lifetime);
    }

    const Lifetime& WatchLifetime() const { return _lifetime; }

    /// All empty and destroyed refs are equal.
    friend bool operator==(const Ref& left, const Ref& right) { return left.Get() == right.Get(); }

private:
    T* _target = nullptr;
    Lifetime _lifetime;
};
} // namespace Pourwell
