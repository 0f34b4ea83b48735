/*
 * Measures session length as the distance from a stored start to the current real time. Hook comes
 * first: it sets the start to 0 and subscribes Restart, which moves the start to the present at
 * each return to the foreground.
 */
#include "analytics/analytics_session_clock.h"

#include "app/application_event_system.h"
#include "engine/scene/time.h"
#include "engine/system/engine_state.h"

namespace Pourwell::Analytics
{
namespace
{
struct SessionClockState
{
    float sessionStart = 0.0f;
};

float& SessionStart()
{
    return EngineState<SessionClockState>().sessionStart;
}
} // namespace

void AnalyticsSessionClock::Hook()
{
    SessionStart() = 0.0f;
    ApplicationEventSystem::OnAppStateForeground.Add(&AnalyticsSessionClock::Restart);
}

void AnalyticsSessionClock::Restart()
{
    SessionStart() = static_cast<float>(Time::RealNow());
}

float AnalyticsSessionClock::ElapsedSeconds()
{
    return Elapsed(static_cast<float>(Time::RealNow()), SessionStart());
}

float AnalyticsSessionClock::Elapsed(float now, float sessionStart)
{
    // With a start of 120, a now of 150 gives 30, and a now of 110 gives 0 instead of -10.
    return std::max(0.0f, now - sessionStart);
}
} // namespace Pourwell::Analytics
