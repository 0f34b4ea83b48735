/*
 * Collects the registered events in engine state and clears them when that state is destroyed;
 * being a set, it holds an event once however often subscribers are added.
 */
#include "app/static_event.h"

#include "engine/system/engine_state.h"

#include <set>

namespace Pourwell
{
namespace
{
struct SubscribedEvents
{
    std::set<EventBase*> events;

    ~SubscribedEvents()
    {
        for (EventBase* event : events)
            event->Clear();
    }
};
} // namespace

void ClearOnEngineReset(EventBase& event)
{
    EngineState<SubscribedEvents>().events.insert(&event);
}
} // namespace Pourwell
