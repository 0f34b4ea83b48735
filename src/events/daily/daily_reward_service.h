#pragma once

#include "events/common/event_clock.h"
#include "events/common/save_repository.h"
#include "events/daily/daily_delivery_calendar.h"
#include "events/daily/daily_reward_config.h"
#include "events/daily/daily_reward_save_data.h"

namespace Pourwell::Daily
{
/// The default is the locked feature.
struct DailyRewardSnapshot
{
    bool IsUnlocked = false;
    bool FreeClaimed = false;
    int AdClaimedCount = 0;
    bool CanClaimFree = false;
    /// -1 when no ad grant can be claimed.
    int NextAdIndex = -1;
    std::int64_t NextResetUnix = 0;

    bool HasUnclaimed() const { return CanClaimFree || NextAdIndex >= 0; }
};

/// One ad that is being shown for a grant.
struct DailyRewardAdRequest
{
    std::int64_t DayIndex = 0;
    int AdIndex = 0;
    DailyRewardGrant Grant;
    /// Who was playing when it began.
    std::string AccountStamp;
};

using DailyRewardAdRequestPtr = std::shared_ptr<const DailyRewardAdRequest>;

/// Pays each day's free grant and ad grants, each at most once. A refusal changes nothing.
class DailyRewardService
{
public:
    /// While the stamp is empty, or enabled answers false, the feature is locked.
    DailyRewardService(DailyRewardConfig config, std::function<std::string()> accountStamp,
                       std::function<bool()> enabled, EventClock clock = {});

    const DailyRewardConfig& Config() const { return _config; }
    /// An ad request is pending, and nothing else can be claimed.
    bool IsBusy() const { return _pending != nullptr; }

    /// Brings the stored day up to today.
    DailyRewardSnapshot Sync(int clearLevel);
    std::optional<DailyRewardGrant> TryClaimFree(int clearLevel);

    /// Null when refused. Nothing is stored until the ad has been watched.
    DailyRewardAdRequestPtr TryBeginAd(int clearLevel);
    /// An ad that ran past midnight is paid, and leaves the new day's grants untouched.
    std::optional<DailyRewardGrant> CompleteAd(DailyRewardAdRequestPtr request);
    void CancelAd(const DailyRewardAdRequestPtr& request);
    void InvalidatePendingAd() { _pending.reset(); }

    /// Answers whether a new day began.
    static bool AdvanceDay(DailyRewardSaveData& record, std::int64_t today);

private:
    using Repository = SaveRepository<DailyRewardSaveData>;

    std::int64_t Today() const { return _calendar.GetDayIndex(_clock.NowUnix()); }
    std::optional<DailyRewardGrant> TryPay(DailyRewardGrant grant, const Repository::Mutation& mutation) const;

    DailyRewardConfig _config;
    std::function<std::string()> _accountStamp;
    std::function<bool()> _enabled;
    EventClock _clock;
    DailyDeliveryCalendar _calendar;
    Repository _repository;
    DailyRewardAdRequestPtr _pending;
};
} // namespace Pourwell::Daily
