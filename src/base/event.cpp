#include "base/event.h"

#include "base/log.h"

#include <algorithm>

namespace Pourwell
{
namespace
{
/// A changeable copy of the subscribers that are alive and that the filter does not drop.
template <typename List, typename Filter>
std::shared_ptr<List> CopyWithout(const std::shared_ptr<const List>& subscribers, Filter drops)
{
    auto kept = subscribers ? std::make_shared<List>(*subscribers) : std::make_shared<List>();
    std::erase_if(*kept, [&](const auto& subscriber) { return !subscriber.IsAlive() || drops(subscriber); });
    return kept;
}
} // namespace

EventBase::EventBase() = default;
EventBase::~EventBase() = default;

EventBase::EventBase(const EventBase&) {}

EventBase& EventBase::operator=(const EventBase&)
{
    return *this;
}

void EventBase::Remove(const Tracked* owner)
{
    if (_subscribers)
        _subscribers = CopyWithout(_subscribers, [&](const Subscriber& each) { return each.owner == owner; });
}

void EventBase::Clear()
{
    _subscribers.reset();
}

bool EventBase::HasSubscribers() const
{
    return _subscribers && std::ranges::any_of(*_subscribers, &Subscriber::IsAlive);
}

void EventBase::Subscribe(const Tracked* owner, const Key& key, std::shared_ptr<const void> handler)
{
    const auto subscribers = CopyWithout(_subscribers, [](const Subscriber&) { return false; });
    const auto isSame = [&](const Subscriber& each) { return each.owner == owner && each.key == key; };
    if (key == Key{} || std::ranges::none_of(*subscribers, isSame))
        subscribers->push_back({owner, owner ? owner->WatchLifetime() : Lifetime(), key, std::move(handler)});
    _subscribers = subscribers;
}

void EventBase::Unsubscribe(const Tracked* owner, const Key& key)
{
    const auto isSame = [&](const Subscriber& each) { return each.owner == owner && each.key == key; };
    if (_subscribers)
        _subscribers = CopyWithout(_subscribers, isSame);
}

void EventBase::LogCurrentError(std::string_view what)
{
    Log::Error("{0}: {1}", what, MessageOf(std::current_exception()));
}
} // namespace Pourwell
