#pragma once

#include "base/event.h"

#include <utility>

namespace Pourwell
{
/// Makes Engine::Reset empty an event that lives as long as the process.
void ClearOnEngineReset(EventBase& event);

/// An Event that is a static field. Its subscriptions end when the engine is reset, so each test starts without any.
template <typename... Args>
class StaticEvent : public Event<Args...>
{
public:
    template <typename... Subscription>
    void Add(Subscription&&... subscription)
    {
        ClearOnEngineReset(*this);
        Event<Args...>::Add(std::forward<Subscription>(subscription)...);
    }
};
} // namespace Pourwell
