#pragma once

#include "events/common/event_clock.h"
#include "events/common/save_repository.h"
#include "freecash/free_cash_entry_policy.h"
#include "freecash/free_cash_save_data.h"

namespace Pourwell::FreeCash
{
/// What the service asks about the player, each time anew.
struct FreeCashInputs
{
    std::function<FreeCashLinkStatus()> status;
    /// The last known status while the package is starting.
    std::function<FreeCashLinkStatus()> displayStatus;
    std::function<int()> clearLevel;
    /// Empty while it is not known.
    std::function<std::string()> countryCode;
    std::function<bool()> isNonPayerTier;
    std::function<bool()> isAdRoas;
    std::function<int()> payTier;
};

POURWELL_ENUM(EarnGrantAccrual, Accrued, AlreadyCredited, SaveFailed);

/// What the player's purchases, campaign and segment make of the offers: who is invited and how much the link pays.
struct FreeCashStanding
{
    bool isNonPayerTier = true;
    bool isAdRoas = false;
    int payTier = 0;

    bool operator==(const FreeCashStanding&) const = default;
};

/// Answers the entries' questions, keeps them from repeating too often, and pays the link reward, the earn grants and
/// the attendance days, each exactly once.
class FreeCashService
{
public:
    /// The feature's day changes at 08:00 UTC.
    static constexpr int AttendanceResetOffsetSeconds = 28800;

    FreeCashService(FreeCashConfig config, FreeCashInputs inputs, EventClock clock = {});

    /// After a new configuration, a credit, a payout or a reset, but not after a Mark.
    Event<> Changed;

    static std::int64_t DayIndex(std::int64_t unixSeconds);

    const FreeCashConfig& Config() const { return _config; }
    void ApplyConfig(FreeCashConfig config);
    /// Announces Changed when a purchase, a campaign or a segment has changed the player's standing since the last
    /// look, since nothing else tells the service of them.
    void NoticeStandingChange();
    bool IsNonPayerTier() const { return _inputs.isNonPayerTier(); }
    bool IsAdRoas() const { return _inputs.isAdRoas(); }
    bool IsQuietTier() const;
    bool IsEnabled(FreeCashEntryFlags entry) const { return SharesFlag(entry, _config.EnabledEntries); }
    bool IsPushEnabled(FreeCashEntryFlags entry) const { return IsEnabled(entry) && !IsQuietTier(); }

    FreeCashEntryState GetEntryState() const { return GetEntryState(_inputs.status()); }
    FreeCashEntryState GetEntryState(FreeCashLinkStatus status) const;
    FreeCashEntryRoute ResolveRoute() const;
    bool ShouldShowIcon() const;
    bool ShouldShowRedDot() const;
    bool ShouldShowGoldTag() const;
    FreeCashBannerMode ResolveBanner(FreeCashBannerPlacement placement) const;
    FreeCashBannerMode ResolveHeartChance() const;
    FreeCashBannerMode ResolveFailIcon() const;
    FreeCashBannerMode ResolveClearIcon() const;
    bool ShouldOpenPostLinkMissionPopup() const;

    // What opens by itself. Each Mark says that it has been shown.
    bool ShouldAutoOpenUnlockPopup() const;
    void MarkUnlockPopupShown(int clearedLevel);
    bool ShouldAutoOpenPopup(int clearedLevel) const;
    void MarkAutoPopupShown(int clearedLevel);
    FreeCashMissionPopupReason ResolveMissionAutoPopup() const;
    void MarkMissionPopupShown();
    FreeCashBannerMode ResolveFailChance(FreeCashFailMoment moment, bool goldShort, bool firstContinue) const;
    void MarkFailChanceShown();

    FreeCashGrant LinkReward() const;
    int LinkNoAdsHours() const { return IsAdRoas() ? _config.NoAdsHours : 0; }
    bool CanClaimLinkReward() const;
    /// What was paid, if anything.
    std::optional<FreeCashGrant> ClaimLinkReward();
    bool IsInterstitialSuppressed() const;

    /// The id must not be empty.
    EarnGrantAccrual AccrueEarnGrant(const std::string& grantId);
    int PendingEarnGrants() const { return _repository.Read().pendingEarnGrants; }
    /// Stops at the largest int.
    int PendingEarnGold() const;
    /// The gold paid. A sum that does not fit is refused, and stays pending.
    int TryClaimEarnRewards();

    bool CanAttendToday() const { return GetEntryState().CanAttendToday; }
    bool HasClaimableAttendance() const { return GetEntryState().HasClaimableAttendanceReward; }
    std::int64_t SecondsUntilAttendanceReset() const;
    /// The day that was paid, or 0. A day that is completed but unpaid comes first, without attending.
    int TryAttendAndClaim();

    /// Clears the record. The link itself stays, so its reward can be claimed again.
    bool ResetForDev();

private:
    using Repository = SaveRepository<FreeCashSaveData>;

    std::int64_t Today() const { return DayIndex(_clock.NowUnix()); }
    FreeCashEntryState DisplayState() const { return GetEntryState(_inputs.displayStatus()); }
    /// Hidden while the entry may not be pushed.
    FreeCashEntryRoute PushRoute(FreeCashEntryFlags entry) const;
    /// The route of an offer that advertises the link: none once the link reward has been taken.
    FreeCashEntryRoute OfferRoute(FreeCashEntryRoute route) const;
    int AutoPopupSlot(int clearedLevel) const;
    int FailChancesToday(const FreeCashSaveData& save) const;
    bool IsAttendanceEligible(FreeCashLinkStatus status, const FreeCashSaveData& save) const;
    bool IsAttendancePossibleToday(const FreeCashSaveData& save) const;
    bool CommitAndAnnounce(const Repository::Mutation& mutation, const std::function<void()>& pay = {});

    FreeCashConfig _config;
    const FreeCashInputs _inputs;
    const EventClock _clock;
    const Repository _repository;
    std::optional<FreeCashStanding> _lastStanding;
};
} // namespace Pourwell::FreeCash
