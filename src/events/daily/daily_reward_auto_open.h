#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

// When the lobby opens the daily reward by itself.
namespace Pourwell::Daily
{
struct DailyRewardSnapshot;

class DailyRewardAutoOpenPolicy
{
public:
    static constexpr std::string_view RecentAdDaysKey = "daily_reward_ad_popup_recent_days";
    static constexpr int DefaultRecentAdDays = 7;
    static constexpr int MaxRecentAdDays = 365;

    static int RecentAdDays();
    /// A value out of range stores the default.
    static void SetRemoteRecentAdDays(std::int64_t days);

    static bool IsRecentAdViewer(std::int64_t lastAdWatchedUnix, std::int64_t nowUnix, int recentAdDays);
    /// For the free grant; for an ad grant only if the player has lately watched one.
    static bool ShouldAutoOpen(const DailyRewardSnapshot& snapshot, bool recentAdViewer);
};

/// Lets the popup open by itself once in a run of the app.
class DailyRewardSession
{
public:
    bool HasAutoOpened() const { return _hasAutoOpened; }
    /// open answers whether the popup opened; if not, it may be tried again.
    bool TryAutoOpen(const DailyRewardSnapshot& snapshot, bool recentAdViewer, const std::function<bool()>& open);

private:
    bool _hasAutoOpened = false;
};

/// When the player last watched an ad for a daily reward.
class DailyRewardAdHistory
{
public:
    static constexpr std::string_view LastWatchedKey = "Pourwell.DailyRewardLastAdUnix";

    /// 0 is never.
    static std::int64_t LastWatchedUnix();
    static void RecordWatched(std::int64_t nowUnix);
};
} // namespace Pourwell::Daily
