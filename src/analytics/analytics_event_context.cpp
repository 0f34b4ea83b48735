/*
 * Holds the current level for analytics in two variables shared by the whole process. Setting a
 * level enables the context, while suppressing or resetting it removes the level.
 */
#include "analytics/analytics_event_context.h"

#include "analytics/analytics_event_validation.h"

namespace Pourwell::Analytics
{
namespace
{
// Both variables change together: a level is present exactly when the state is Enabled.
std::optional<int> currentLevel;
AnalyticsEventContextState state = AnalyticsEventContextState::Unconfigured;
} // namespace

AnalyticsEventContextState AnalyticsEventContext::State()
{
    return state;
}

void AnalyticsEventContext::SetCurrentLevel(int level)
{
    // Levels count from 1, so 0 is refused before either variable is touched.
    if (level < 1)
        AnalyticsEventValidation::RefuseRange("Level must be positive.", "level", level);
    currentLevel = level;
    state = AnalyticsEventContextState::Enabled;
}

void AnalyticsEventContext::Suppress()
{
    currentLevel.reset();
    state = AnalyticsEventContextState::Suppressed;
}

std::optional<int> AnalyticsEventContext::TryGetCurrentLevel()
{
    return currentLevel;
}

// Differs from Suppress only in the state it leaves: no scene has decided yet, as opposed to one
// that wants no level.
void AnalyticsEventContext::ResetStatics()
{
    currentLevel.reset();
    state = AnalyticsEventContextState::Unconfigured;
}
} // namespace Pourwell::Analytics
