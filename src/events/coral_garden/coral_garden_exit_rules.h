/*
 * Decides whether leaving a stage costs the climb and whether to warn first. The functions keep no
 * state and depend on their arguments alone, so the caller has to act on the answer.
 */
#pragma once

#include "events/coral_garden/coral_garden_save_data.h"

// What leaving a stage means for the tower.
namespace Pourwell::CoralGarden
{
POURWELL_ENUM(CoralGardenExitIntent, GoldContinue, AdContinue, FailOfferContinue, Retry, Home);
POURWELL_ENUM(CoralGardenFailureRoute, KeepProgress, ResumeCurrentRun, BreakStreak);

namespace CoralGardenFailureRouter
{
inline CoralGardenFailureRoute Route(CoralGardenState state, CoralGardenExitIntent intent, bool exitAccepted)
{
    using enum CoralGardenExitIntent;
    // Continuing keeps the run alive whatever the state, so this comes before exitAccepted is
    // looked at.
    if (intent == GoldContinue || intent == AdContinue || intent == FailOfferContinue)
        return CoralGardenFailureRoute::ResumeCurrentRun;
    // In Ready, Completed or None even an accepted exit keeps the progress.
    return exitAccepted && state == CoralGardenState::Playing ? CoralGardenFailureRoute::BreakStreak
                                                              : CoralGardenFailureRoute::KeepProgress;
}
} // namespace CoralGardenFailureRouter

namespace CoralGardenExitWarningPolicy
{
inline bool ShouldWarn(bool isActiveRun, CoralGardenState state)
{
    return isActiveRun && state == CoralGardenState::Playing;
}

inline bool ShouldWarnWhenStateUnavailable(bool isActiveRun)
{
    // Without a state to test, an active run alone is enough to warn.
    return isActiveRun;
}
} // namespace CoralGardenExitWarningPolicy
} // namespace Pourwell::CoralGarden
