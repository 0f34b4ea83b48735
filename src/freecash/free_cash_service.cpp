/*
 * Works out what the feature shows and pays for one player. Questions about entries combine the
 * save, the config and the game inputs into a route and let FreeCashEntryPolicy decide; offers can
 * also be held back by switches, a quiet pay tier or a link reward already claimed. The Mark
 * methods record that a popup or offer was shown, which the matching questions read back later.
 * Claims, grant credits and the dev reset go through CommitAndAnnounce, which hands the save
 * change and any payment to the repository together and raises Changed on success.
 */
#include "freecash/free_cash_service.h"

#include "account/profile/profile_runtime.h"
#include "app/player/player_data.h"
#include "base/date_time.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/strings.h"

namespace Pourwell::FreeCash
{
namespace Policy = FreeCashEntryPolicy;
using Entry = FreeCashEntryFlags;
using Route = FreeCashEntryRoute;

namespace
{
// An id counts as known only if Resolve gives back an item with that same id, as an avatar or as a
// frame.
bool IsInCatalog(const Profile::ProfileService& profile, const std::string& id)
{
    return profile.Resolve(id, Profile::ProfileItemKind::Avatar).Id == id ||
           profile.Resolve(id, Profile::ProfileItemKind::Frame).Id == id;
}

void Pay(const FreeCashGrant& grant)
{
    for (const std::string& id : grant.ProfileItemIds)
    {
        Profile::ProfileService& profile = Profile::ProfileRuntime::Profile();
        // An item that is already unlocked or not in the catalog is passed over. A refused one
        // throws before RewardSink is reached.
        if (IsInCatalog(profile, id) && !profile.IsUnlocked(id) && !profile.Grant(id))
            throw InvalidOperationError(Format("Profile item '{0}' is not grantable.", id));
    }
    RewardSink::Grant(grant);
}
} // namespace

FreeCashService::FreeCashService(FreeCashConfig config, FreeCashInputs inputs, EventClock clock)
    : _config(std::move(config)), _inputs(std::move(inputs)), _clock(std::move(clock)),
      _repository("FreeCash", PlayerData::Feature<FreeCash::FreeCashSaveData>)
{
}

std::int64_t FreeCashService::DayIndex(std::int64_t unixSeconds)
{
    // Days are counted from the reset offset: offset plus 86399 seconds is still day 0, and one
    // second later is day 1.
    return (unixSeconds - AttendanceResetOffsetSeconds) / SecondsPerDay;
}

void FreeCashService::ApplyConfig(FreeCashConfig config)
{
    _config = std::move(config);
    Changed.RaiseGuarded();
}

void FreeCashService::NoticeStandingChange()
{
    const FreeCashStanding standing{
        .isNonPayerTier = IsNonPayerTier(), .isAdRoas = IsAdRoas(), .payTier = _inputs.payTier()};
    // The first call only records the standing: with nothing stored, value_or compares the new
    // value with itself and Changed stays silent.
    if (std::exchange(_lastStanding, standing).value_or(standing) != standing)
        Changed.RaiseGuarded();
}

bool FreeCashService::IsQuietTier() const
{
    // A QuietTier below 1 turns the check off. With 3, tiers 3 and up are quiet.
    return _config.QuietTier >= 1 && _inputs.payTier() >= _config.QuietTier;
}

FreeCashEntryState FreeCashService::GetEntryState(FreeCashLinkStatus status) const
{
    const FreeCashSaveData save = _repository.Read();
    const bool eligible = IsAttendanceEligible(status, save);
    return {.Status = status,
            .IsLevelReached = _inputs.clearLevel() >= _config.RevealClearLevel,
            .IsLinkRewardClaimed = save.linkRewardClaimed,
            .IsMissionWhiteListed = eligible,
            .CanAttendToday = eligible && IsAttendancePossibleToday(save),
            .HasClaimableAttendanceReward = eligible && save.FirstClaimableAttendanceDay() > 0,
            .HasPendingEarnReward = save.pendingEarnGrants > 0};
}

Route FreeCashService::ResolveRoute() const
{
    return Policy::ResolveRoute(GetEntryState());
}

bool FreeCashService::ShouldShowIcon() const
{
    return Policy::ShouldShowIcon(DisplayState());
}

bool FreeCashService::ShouldShowRedDot() const
{
    return Policy::ShouldShowRedDot(DisplayState());
}

bool FreeCashService::ShouldShowGoldTag() const
{
    return IsEnabled(Entry::Tags) && OfferRoute(Policy::ResolveRoute(DisplayState())) == Route::LinkPopup;
}

FreeCashBannerMode FreeCashService::ResolveBanner(FreeCashBannerPlacement placement) const
{
    if (IsQuietTier())
        return FreeCashBannerMode::Hidden;
    return Policy::ResolveBanner(placement, OfferRoute(ResolveRoute()), IsNonPayerTier(), _config.EnabledBanners);
}

FreeCashBannerMode FreeCashService::ResolveHeartChance() const
{
    return Policy::ResolveHeartChance(PushRoute(Entry::HeartChance), IsNonPayerTier());
}

FreeCashBannerMode FreeCashService::ResolveFailIcon() const
{
    return Policy::ResolveFailIcon(PushRoute(Entry::FailIcon));
}

FreeCashBannerMode FreeCashService::ResolveClearIcon() const
{
    return Policy::ModeFor(PushRoute(Entry::ClearIcon));
}

bool FreeCashService::ShouldOpenPostLinkMissionPopup() const
{
    return Policy::OpensEarnPopup(PushRoute(Entry::PostLinkPopup));
}

bool FreeCashService::ShouldAutoOpenUnlockPopup() const
{
    const FreeCashSaveData save = _repository.Read();
    // Once a regular auto popup has been recorded, this one no longer opens.
    return PushRoute(Entry::UnlockPopup) == Route::LinkPopup && !save.unlockPopupShown && save.lastAutoPopupLevel == 0;
}

void FreeCashService::MarkUnlockPopupShown(int clearedLevel)
{
    _repository.TryMutateAndSave([&](FreeCashSaveData& save) {
        save.unlockPopupShown = true;
        // Also uses up the current auto popup slot, so the regular popup does not follow for the
        // same level. The max keeps a higher slot that is already stored.
        save.lastAutoPopupLevel = std::max(save.lastAutoPopupLevel, AutoPopupSlot(clearedLevel));
        return true;
    });
}

bool FreeCashService::ShouldAutoOpenPopup(int clearedLevel) const
{
    // Below the reveal level the slot is 0, which is not above a stored level of 0 or more, so
    // nothing opens.
    return !IsQuietTier() && OfferRoute(ResolveRoute()) == Route::LinkPopup &&
           _repository.Read().lastAutoPopupLevel < AutoPopupSlot(clearedLevel);
}

void FreeCashService::MarkAutoPopupShown(int clearedLevel)
{
    const int slot = AutoPopupSlot(clearedLevel);
    _repository.TryMutateAndSave(
        [slot](FreeCashSaveData& save) { return std::exchange(save.lastAutoPopupLevel, slot) < slot; });
}

FreeCashMissionPopupReason FreeCashService::ResolveMissionAutoPopup() const
{
    if (!IsEnabled(Entry::MissionPopup))
        return FreeCashMissionPopupReason::None;
    const FreeCashSaveData save = _repository.Read();
    // A stored day later than today also counts as shown, so a clock set back does not open the
    // popup again. Quiet players are not shut out here but passed on as pendingOnly.
    return Policy::ResolveMissionPopup(ResolveRoute(), save.missionPopupDay >= Today(), save.pendingEarnGrants > 0,
                                       IsQuietTier());
}

void FreeCashService::MarkMissionPopupShown()
{
    const std::int64_t today = Today();
    _repository.TryMutateAndSave(
        [today](FreeCashSaveData& save) { return std::exchange(save.missionPopupDay, today) < today; });
}

FreeCashBannerMode FreeCashService::ResolveFailChance(FreeCashFailMoment moment, bool goldShort,
                                                      bool firstContinue) const
{
    return Policy::ResolveFailChance(
        PushRoute(Entry::FailChance), moment,
        {.isNonPayerTier = IsNonPayerTier(),
         .isAdRoas = IsAdRoas(),
         .goldShort = goldShort,
         .firstContinue = firstContinue,
         .underDailyLimit = FailChancesToday(_repository.Read()) < _config.FailChancePerDay});
}

void FreeCashService::MarkFailChanceShown()
{
    _repository.TryMutateAndSave([&](FreeCashSaveData& save) {
        // Must come before failChanceDay is set: a count of 3 from yesterday becomes 1, but with
        // the day already updated it would become 4.
        save.failChanceCount = SaturatingAdd(FailChancesToday(save), 1);
        save.failChanceDay = Today();
        return true;
    });
}

FreeCashGrant FreeCashService::LinkReward() const
{
    return IsNonPayerTier() ? _config.LinkReward : _config.LinkReward.WithGold(_config.LinkGoldPayer);
}

bool FreeCashService::CanClaimLinkReward() const
{
    return _inputs.status() == FreeCashLinkStatus::Linked && !_repository.Read().linkRewardClaimed;
}

std::optional<FreeCashGrant> FreeCashService::ClaimLinkReward()
{
    if (_inputs.status() != FreeCashLinkStatus::Linked)
        return std::nullopt;
    // Worked out once, so the grant that is paid and the one returned are the same.
    const FreeCashGrant grant = LinkReward();
    const auto claim = [&](FreeCashSaveData& save) {
        if (const std::int64_t hours = LinkNoAdsHours(); hours > 0)
            save.noAdsUntilUnix = _clock.NowUnix() + hours * SecondsPerHour;
        return !std::exchange(save.linkRewardClaimed, true);
    };
    return CommitAndAnnounce(claim, [&] { Pay(grant); }) ? std::optional(grant) : std::nullopt;
}

bool FreeCashService::IsInterstitialSuppressed() const
{
    return _clock.NowUnix() < _repository.Read().noAdsUntilUnix;
}

EarnGrantAccrual FreeCashService::AccrueEarnGrant(const std::string& grantId)
{
    bool isNew = false;
    const auto accrue = [&](FreeCashSaveData& save) {
        isNew = save.TryAccrueEarnGrant(grantId);
        return isNew;
    };
    if (CommitAndAnnounce(accrue))
        return EarnGrantAccrual::Accrued;
    // After a failed commit, isNew being true means the grant was added but not saved, so the
    // caller should retry. False means the record refused it, as it does for a known or an empty
    // id.
    return isNew ? EarnGrantAccrual::SaveFailed : EarnGrantAccrual::AlreadyCredited;
}

int FreeCashService::PendingEarnGold() const
{
    // Multiplied in 64 bits and then clamped, so a huge count gives the largest int instead of
    // overflowing.
    return ClampToInt(std::int64_t{PendingEarnGrants()} * _config.EarnMissionGold);
}

int FreeCashService::TryClaimEarnRewards()
{
    int count = 0;
    int gold = 0;
    const auto claim = [&](FreeCashSaveData& save) {
        count = std::exchange(save.pendingEarnGrants, 0);
        return count > 0;
    };
    const auto pay = [&] {
        // Relies on the count that claim has taken, so it has to run after claim. 3 pending grants
        // at 100 gold each give 300.
        gold = CheckedMultiply(count, _config.EarnMissionGold);
        RewardSink::Grant({.Gold = gold});
    };
    return CommitAndAnnounce(claim, pay) ? gold : 0;
}

std::int64_t FreeCashService::SecondsUntilAttendanceReset() const
{
    // Exactly at the reset this gives a full day, not 0; an hour later it gives 23 hours.
    return SecondsPerDay - FloorModulo(_clock.NowUnix() - AttendanceResetOffsetSeconds, SecondsPerDay);
}

int FreeCashService::TryAttendAndClaim()
{
    int day = 0;
    const auto claim = [&](FreeCashSaveData& save) {
        if (!IsAttendanceEligible(_inputs.status(), save))
            return false;
        // A day left completed but unclaimed is paid first, and today's attendance stays unused.
        // With days 1 to 3 completed and only 1 and 2 claimed, this call claims day 3 and leaves
        // day 4 for a later one.
        if (save.FirstClaimableAttendanceDay() == 0 && IsAttendancePossibleToday(save))
        {
            save.MarkAttendanceCompleted(save.NextAttendanceDay());
            save.attendanceDayIndex = Today();
        }
        day = save.FirstClaimableAttendanceDay();
        // Changes nothing for day 0, because Bit gives 0 for it; the result below then turns the
        // claim down.
        save.MarkAttendanceClaimed(day);
        return day > 0;
    };
    return CommitAndAnnounce(claim, [&] { Pay(_config.AttendanceRewards.at(day - 1)); }) ? day : 0;
}

bool FreeCashService::ResetForDev()
{
    return CommitAndAnnounce([](FreeCashSaveData& save) {
        save = {};
        return true;
    });
}

Route FreeCashService::PushRoute(Entry entry) const
{
    return IsPushEnabled(entry) ? OfferRoute(ResolveRoute()) : Route::Hidden;
}

Route FreeCashService::OfferRoute(Route route) const
{
    // The link's offers promise its reward, which an account takes once: after a restore on another device, whose
    // rewards app is not linked yet, a link would pay nothing.
    const bool isPromiseKept = route != Route::LinkPopup || !_repository.Read().linkRewardClaimed;
    return isPromiseKept ? route : Route::Hidden;
}

int FreeCashService::AutoPopupSlot(int clearedLevel) const
{
    if (clearedLevel < _config.RevealClearLevel)
        return 0;
    // Rounds down to the latest popup level. Revealed at 10 with an interval of 5, level 17 gives
    // 17 - 7 % 5 = 15; levels 15 to 19 share that slot, so the popup opens once among them. The
    // interval must not be 0.
    return clearedLevel - (clearedLevel - _config.RevealClearLevel) % _config.AutoPopupIntervalLevels;
}

int FreeCashService::FailChancesToday(const FreeCashSaveData& save) const
{
    return save.failChanceDay == Today() ? save.failChanceCount : 0;
}

bool FreeCashService::IsAttendanceEligible(FreeCashLinkStatus status, const FreeCashSaveData& save) const
{
    // The player's code is trimmed and upper-cased, so the listed codes must be upper case to
    // match.
    return status == FreeCashLinkStatus::Linked && _config.AttendanceEnabled && save.linkRewardClaimed &&
           std::ranges::count(_config.AttendanceCountryCodes, ToUpper(Trim(_inputs.countryCode()))) > 0;
}

bool FreeCashService::IsAttendancePossibleToday(const FreeCashSaveData& save) const
{
    // Index 0 stands for no attendance yet. A stored day equal to or later than today refuses,
    // also after the clock has been set back.
    return save.NextAttendanceDay() != 0 && (save.attendanceDayIndex == 0 || save.attendanceDayIndex < Today());
}

bool FreeCashService::CommitAndAnnounce(const Repository::Mutation& mutation, const std::function<void()>& pay)
{
    if (!_repository.TryCommit(mutation, pay))
        return false;
    // Raised only after the commit has succeeded, so listeners that ask the service again get
    // answers from the new save.
    Changed.RaiseGuarded();
    return true;
}
} // namespace Pourwell::FreeCash
