/*
 * Maps the competition's state to the label, lock and red dot of its lobby icon. The lock is
 * decided before the state, and a state without a case leaves the icon hidden.
 */
#include "events/streak_competition/ui/streak_competition_icon_presenter.h"

#include "base/format.h"
#include "localization/loc.h"

namespace Pourwell::StreakCompetition
{
StreakCompetitionIconPresentation StreakCompetitionIconPresenter::Present(StreakCompetitionState state,
                                                                          std::int64_t remainingSeconds, bool isLocked,
                                                                          int unlockClearLevel)
{
    // The lock wins over the state: the label names the level needed, and the remaining time is
    // ignored.
    if (isLocked)
        return {.IsVisible = true, .Label = Loc::Get("Common_LvN", unlockClearLevel), .IsLocked = true};
    using enum StreakCompetitionState;
    switch (state)
    {
    case Ready:
        return {.IsVisible = true, .Label = Loc::Get("Common_Start"), .ShowRedDot = true};
    case Running:
    case Cooldown:
        return {.IsVisible = true, .Label = FormatDuration(remainingSeconds)};
    case FailurePending:
        return {.IsVisible = true, .Label = Loc::Get("Common_TapToContinue")};
    default:
        // IsVisible defaults to false, so Completed, among others, hides the icon.
        return {};
    }
}

std::string StreakCompetitionIconPresenter::FormatDuration(std::int64_t seconds)
{
    constexpr std::int64_t SecondsPerHour = 3600;
    constexpr std::int64_t SecondsPerMinute = 60;
    const std::int64_t s = std::max<std::int64_t>(0, seconds);
    // 3725 seconds split into 3725 / 3600 = 1, 125 / 60 = 2 and 3725 % 60 = 5, which reads
    // 01:02:05.
    return Format("{0:00}:{1:00}:{2:00}", s / SecondsPerHour, s % SecondsPerHour / SecondsPerMinute,
                  s % SecondsPerMinute);
}
} // namespace Pourwell::StreakCompetition
