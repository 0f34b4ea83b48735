/*
 * Checks who is called when an event is raised, also when handlers change or destroy things during
 * the raise or throw.
 */
#include "base/event.h"
#include "base/log.h"

#include <gtest/gtest.h>

namespace Pourwell
{
namespace
{
struct Counter : Tracked
{
    int sum = 0;
    int calls = 0;

    void Add(int amount) { sum += amount; }
    void Count() { ++calls; }
};

TEST(Event, SubscriptionsAreKeyedByOwnerAndMember)
{
    Event<int> event;
    Counter counter;
    event.Add(&counter, &Counter::Add);
    event.Add(&counter, &Counter::Add);
    event.Add(&counter, &Counter::Count);
    event.Raise(5);
    event.Remove(&counter, &Counter::Add);
    event.Raise(5);
    event.Remove(&counter);
    event.Raise(5);

    // The second Add of the same owner and member is ignored, so the first raise adds 5 once.
    // Count stays subscribed through the second raise, which makes two calls.
    EXPECT_EQ(counter.sum, 5);
    EXPECT_EQ(counter.calls, 2);
}

TEST(Event, ARaiseSurvivesWhatItsHandlersDo)
{
    auto event = std::make_unique<Event<>>();
    auto doomed = std::make_unique<Counter>();
    std::string calls;
    // The first handler adds another, destroys the owner of the next one and then the event
    // itself. The raise must still reach "last", skip "dead" and leave "added" uncalled.
    event->Add([&] {
        calls += "first ";
        event->Add([&] { calls += "added "; });
        doomed.reset();
        event.reset();
    });
    event->Add(doomed.get(), [&] { calls += "dead "; });
    event->Add([&] { calls += "last"; });

    event->Raise();

    EXPECT_EQ(calls, "first last");
}

TEST(Event, AGuardedRaiseLogsAndGoesOn)
{
    std::string logged;
    Log::SetSink([&](LogLevel, const std::string& line) { logged = line; });
    Event<> event;
    Counter counter;
    event.Add([] { throw InvalidOperationError("broken"); });
    event.Add(&counter, &Counter::Count);

    EXPECT_THROW(event.Raise(), InvalidOperationError);
    event.RaiseGuarded();
    // The sink writes to a local string, so it has to be taken out before the test returns.
    Log::SetSink({});

    EXPECT_EQ(counter.calls, 1);
    EXPECT_EQ(logged, "[Event] A listener failed: broken");
}
} // namespace
} // namespace Pourwell
