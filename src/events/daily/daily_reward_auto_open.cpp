/*
 * Decides whether the daily reward popup opens without a tap. A remote setting gives the number of
 * days an ad watch counts as recent, the stored time of the last ad is measured against it, and
 * the answer goes with the reward's snapshot into the session's one-time gate. The setting lives
 * in the engine's state and the last ad time in the preferences, so only the latter outlasts a
 * run.
 */
#include "events/daily/daily_reward_auto_open.h"

#include "engine/system/engine_state.h"
#include "engine/system/preferences.h"
#include "events/daily/daily_reward_service.h"
#include "platform/platform_support.h"

namespace Pourwell::Daily
{
namespace
{
struct AutoOpenState
{
    int recentAdDays = DailyRewardAutoOpenPolicy::DefaultRecentAdDays;
};
} // namespace

int DailyRewardAutoOpenPolicy::RecentAdDays()
{
    return EngineState<AutoOpenState>().recentAdDays;
}

void DailyRewardAutoOpenPolicy::SetRemoteRecentAdDays(std::int64_t days)
{
    // Checked as 64 bits before the cast, so a huge remote value cannot wrap into the range. Both
    // 0 and 365 are accepted; 366 and -1 give 7.
    const bool inRange = days >= 0 && days <= MaxRecentAdDays;
    EngineState<AutoOpenState>().recentAdDays = inRange ? static_cast<int>(days) : DefaultRecentAdDays;
}

bool DailyRewardAutoOpenPolicy::IsRecentAdViewer(std::int64_t lastAdWatchedUnix, std::int64_t nowUnix, int recentAdDays)
{
    // With 7 days the limit is 604800 seconds, and an ad watched exactly that long ago no longer
    // counts. A setting of 0 turns this off, except for a stored time ahead of the clock, whose
    // negative age still passes.
    return lastAdWatchedUnix > 0 && nowUnix - lastAdWatchedUnix < std::int64_t{recentAdDays} * SecondsPerDay;
}

bool DailyRewardAutoOpenPolicy::ShouldAutoOpen(const DailyRewardSnapshot& snapshot, bool recentAdViewer)
{
    // A negative NextAdIndex means there is no ad grant to offer.
    return snapshot.IsUnlocked && (snapshot.CanClaimFree || (recentAdViewer && snapshot.NextAdIndex >= 0));
}

bool DailyRewardSession::TryAutoOpen(const DailyRewardSnapshot& snapshot, bool recentAdViewer,
                                     const std::function<bool()>& open)
{
    if (_hasAutoOpened || !DailyRewardAutoOpenPolicy::ShouldAutoOpen(snapshot, recentAdViewer))
        return false;
    // The flag takes the answer of open itself, so a popup that could not be shown does not use up
    // the run's one chance.
    _hasAutoOpened = open();
    return _hasAutoOpened;
}

std::int64_t DailyRewardAdHistory::LastWatchedUnix()
{
    return Platform::StoredLong(LastWatchedKey);
}

void DailyRewardAdHistory::RecordWatched(std::int64_t nowUnix)
{
    Platform::StoreLong(LastWatchedKey, nowUnix);
    // Saved at once, so the time is not lost if the app is closed soon after the ad.
    Preferences::Save();
}
} // namespace Pourwell::Daily
