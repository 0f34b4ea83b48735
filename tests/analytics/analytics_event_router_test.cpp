/*
 * Drives the router with recording sinks and reads back which sink got what. Each test builds a
 * router by value from the fixture's sinks, which it holds by pointer, so the sinks have to
 * outlive it. A sink notes the event name followed by the dumped properties as one string, and can
 * be told to throw or to report itself not ready.
 */
#include "analytics/analytics_event_router.h"

#include "support/engine/engine_test.h"

#include <gmock/gmock.h>

namespace Pourwell::Analytics
{
namespace
{
using enum AnalyticsNetwork;
using testing::ElementsAre;

struct RecordingSink : IAnalyticsSink
{
    std::function<bool()> ready = [] { return true; };
    bool fails = false;
    std::vector<std::string> sent;

    bool IsReady() const override { return ready(); }

    void Track(const std::string& eventName, const Json& properties) override
    {
        if (fails)
            throw Error("broken");
        sent.push_back(eventName + properties.Dump());
    }
};

struct AnalyticsEventRouterTest : EngineTest
{
    // The debug sink fills both of the last two slots, so whatever a debug router sends ends up in
    // one list.
    AnalyticsEventRouter Router(AnalyticsRuntimeMode mode, AnalyticsEventRouter::Defer defer = {})
    {
        return {mode, [] { return Json::Object({{"coin", 4}}); }, {&telemetry, &attribution, &debug, &debug}, defer};
    }

    RecordingSink telemetry;
    RecordingSink attribution;
    RecordingSink debug;
};

TEST_F(AnalyticsEventRouterTest, OnlyDebugModeMergesTheCommonProperties)
{
    const Json own = Json::Object({{"level", 1}});
    Router(AnalyticsRuntimeMode::Release).Track(Attribution, "a", own);
    Router(AnalyticsRuntimeMode::DebugOnly).Track(Telemetry, "b", own);

    EXPECT_THAT(attribution.sent, ElementsAre(R"(a{"level":1})"));
    EXPECT_THAT(debug.sent, ElementsAre(R"(b{"coin":4,"level":1})"));
    // The common properties already hold "coin", and a clash throws instead of one value silently
    // winning.
    EXPECT_THROW(Router(AnalyticsRuntimeMode::DebugOnly).Track(Telemetry, "c", Json::Object({{"coin", 1}})),
                 InvalidOperationError);
    EXPECT_THROW(Router(AnalyticsRuntimeMode::Release).Track(Telemetry, "  ", own), ArgumentError);
    EXPECT_THROW(Router(AnalyticsRuntimeMode::Release).Track(static_cast<AnalyticsNetwork>(2), "d", own), RangeError);
}

TEST_F(AnalyticsEventRouterTest, SinkTroubleIsAWarningAndOnlyTelemetryIsDeferred)
{
    int deferred = 0;
    // The pre-increment makes this answer true from the first call on, which tells the router that
    // the event was taken over.
    const auto router = Router(AnalyticsRuntimeMode::Release, [&](const auto&, const auto&) { return ++deferred > 0; });
    telemetry.fails = true;
    router.Track(Telemetry, "a", {});
    telemetry.ready = []() -> bool { throw Error("unsure"); };
    router.Track(Telemetry, "b", {});
    // With both sinks merely not ready, "c" goes to the defer callback without a warning, while
    // "d" is dropped with one. A throwing readiness check, as for "b", is not deferred either.
    telemetry.ready = attribution.ready = [] { return false; };
    router.Track(Telemetry, "c", {});
    router.Track(Attribution, "d", {});

    EXPECT_EQ(deferred, 1);
    EXPECT_THAT(LogLines(LogLevel::Warning),
                ElementsAre("[Analytics][Telemetry] Dropped event after target failure: broken",
                            "[Analytics][Telemetry] Dropped event after target readiness failure: unsure",
                            "[Analytics][Attribution] Dropped event because target is not ready: d"));
}
} // namespace
} // namespace Pourwell::Analytics
