#pragma once

#include "base/tracked.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Pourwell
{
/// The bookkeeping that all Event types share.
class EventBase
{
public:
    EventBase();
    /// A copy starts without subscribers, and assignment keeps the target's own.
    EventBase(const EventBase&);
    EventBase& operator=(const EventBase&);
    ~EventBase();

    /// Ends all subscriptions of an owner.
    void Remove(const Tracked* owner);
    void Clear();
    bool HasSubscribers() const;

protected:
    /// The bytes of a pointer to a function or member; all zero for a lambda.
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Subscriber
    {
        const Tracked* owner = nullptr;
        Lifetime lifetime;
        Key key{};
        std::shared_ptr<const void> handler;

        bool IsAlive() const { return !owner || lifetime.IsAlive(); }
    };

    using Snapshot = std::shared_ptr<const std::vector<Subscriber>>;

    template <typename Pointer>
    static Key KeyOf(Pointer pointer)
    {
        static_assert(sizeof(Pointer) <= sizeof(Key));
        Key key{};
        std::memcpy(key.data(), &pointer, sizeof(Pointer));
        return key;
    }

    void Subscribe(const Tracked* owner, const Key& key, std::shared_ptr<const void> handler);
    void Unsubscribe(const Tracked* owner, const Key& key);
    static void LogCurrentError(std::string_view what);

    /// Replaced, never changed, so that a raise walks a snapshot without allocating.
    Snapshot _subscribers;
};

/// A list of handlers, called in subscription order. A subscription is keyed by its owner and member: adding the
/// same pair again changes nothing, and it ends when the owner dies. Handlers may add and remove subscriptions, or
/// destroy the event itself, during a raise: changes count from the next raise, but a dead owner is never called.
template <typename... Args>
class Event : public EventBase
{
public:
    using Handler = std::function<void(Args...)>;
    using EventBase::Remove;

    /// The member may take the event's arguments or none.
    template <typename Owner, typename Member>
        requires std::is_member_function_pointer_v<Member>
    void Add(Owner* owner, Member member)
    {
        Insert(owner, KeyOf(member), [owner, member]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Member, Owner*, Args&...>)
                static_cast<void>((owner->*member)(args...));
            else
                static_cast<void>((owner->*member)());
        });
    }

    /// Each call adds one more subscription; Remove(owner) ends them all.
    void Add(const Tracked* owner, Handler handler) { Insert(owner, Key{}, std::move(handler)); }

    /// Without an owner the handler stays for as long as the event. A plain function is its own key.
    template <typename Callable>
    void Add(Callable callable)
    {
        if constexpr (std::is_pointer_v<Callable>)
            Insert(nullptr, KeyOf(callable), callable);
        else
            Insert(nullptr, Key{}, std::move(callable));
    }

    template <typename Member>
    void Remove(const Tracked* owner, Member member)
    {
        Unsubscribe(owner, KeyOf(member));
    }

    void Remove(void (*function)(Args...)) { Unsubscribe(nullptr, KeyOf(function)); }

    /// What a handler throws goes to the caller, and the later handlers are not called.
    void Raise(Args... args) const
    {
        const Snapshot snapshot = _subscribers;
        if (!snapshot)
            return;
        for (const Subscriber& subscriber : *snapshot)
        {
            if (subscriber.IsAlive())
                HandlerOf(subscriber)(args...);
        }
    }

    /// What a handler throws is logged, and the later handlers are still called.
    void RaiseGuarded(Args... args) const { RaiseGuardedAs("[Event] A listener failed", args...); }

    /// The same, logged as "<what>: <message>".
    void RaiseGuardedAs(std::string_view what, Args... args) const
    {
        const Snapshot snapshot = _subscribers;
        if (!snapshot)
            return;
        for (const Subscriber& subscriber : *snapshot)
        {
            try
            {
                if (subscriber.IsAlive())
                    HandlerOf(subscriber)(args...);
            }
            catch (const std::exception&)
            {
                LogCurrentError(what);
            }
        }
    }

private:
    static const Handler& HandlerOf(const Subscriber& subscriber)
    {
        return *static_cast<const Handler*>(subscriber.handler.get());
    }

    void Insert(const Tracked* owner, const Key& key, Handler handler)
    {
        if (handler)
            Subscribe(owner, key, std::make_shared<const Handler>(std::move(handler)));
    }
};
} // namespace Pourwell
