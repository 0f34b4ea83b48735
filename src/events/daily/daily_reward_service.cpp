/*
 * Rolls one saved record from day to day and pays out its grants. Sync drops another account's ad
 * request, moves the record to today and says what can be claimed; the free claim and the start of
 * an ad both go through it. An ad is paid in two steps, TryBeginAd and CompleteAd, tied by the one
 * pending request. Both kinds of payment end in TryPay, which commits the claim mark together with
 * the grant.
 */
#include "events/daily/daily_reward_service.h"

#include "app/economy/gold_wallet.h"
#include "app/player/player_data.h"
#include "app/player/player_data_save.h"
#include "base/numbers.h"
#include "server/time/server_time.h"

namespace Pourwell::Daily
{
namespace
{
/// Tells nobody: the listeners hear of it once it has been saved.
void AddToRecord(const DailyRewardGrant& grant)
{
    PlayerDataSave& player = PlayerData::Record();
    player.gold = CheckedAdd(player.gold, grant.Gold);
    if (grant.UnlimitedHeartMinutes <= 0)
        return;
    // Time still running is extended: with 10 minutes left, a grant of 15 leaves 25. Time that has
    // run out counts from now.
    const std::int64_t from = std::max(player.heartUnlimitedTime, Server::ServerTime::NowUnix());
    player.heartUnlimitedTime = CheckedAdd(from, std::int64_t{grant.UnlimitedHeartMinutes} * SecondsPerMinute);
}
} // namespace

// The calendar reads the member, as the parameter has been moved from by then; _config must
// therefore stay declared before _calendar.
DailyRewardService::DailyRewardService(DailyRewardConfig config, std::function<std::string()> accountStamp,
                                       std::function<bool()> enabled, EventClock clock)
    : _config(std::move(config)), _accountStamp(std::move(accountStamp)), _enabled(std::move(enabled)),
      _clock(std::move(clock)), _calendar(_config.TimeZoneId),
      _repository("DailyReward", PlayerData::Feature<Daily::DailyRewardSaveData>)
{
}

DailyRewardSnapshot DailyRewardService::Sync(int clearLevel)
{
    const std::string stamp = _accountStamp();
    if (_pending && _pending->AccountStamp != stamp)
        _pending.reset();
    if (stamp.empty() || clearLevel < _config.UnlockClearLevel || !_enabled())
        return {};

    const std::int64_t now = _clock.NowUnix();
    const std::int64_t today = _calendar.GetDayIndex(now);
    _repository.TryMutateAndSave([today](DailyRewardSaveData& record) { return AdvanceDay(record, today); });

    // The days differ when the roll could not be saved, or the clock went back.
    const DailyRewardSaveData record = _repository.Read();
    const bool validDay = record.dayIndex == today;
    const bool hasAdLeft = record.adClaimedCount < DailyRewardSaveData::AdRewardCount;
    return {.IsUnlocked = true,
            .FreeClaimed = record.freeClaimed,
            .AdClaimedCount = record.adClaimedCount,
            .CanClaimFree = validDay && !record.freeClaimed,
            .NextAdIndex = validDay && hasAdLeft ? record.adClaimedCount : -1,
            .NextResetUnix = _calendar.GetNextMidnightUnix(now)};
}

std::optional<DailyRewardGrant> DailyRewardService::TryClaimFree(int clearLevel)
{
    // Sync has to run before IsBusy: it may drop a request of another account, which would
    // otherwise block this claim.
    if (!Sync(clearLevel).CanClaimFree || IsBusy())
        return std::nullopt;
    // The day is compared again inside the commit, and the exchange tests and sets the mark in one
    // step, so a grant already taken is refused.
    return TryPay(_config.FreeReward, [today = Today()](DailyRewardSaveData& record) {
        return record.dayIndex == today && !std::exchange(record.freeClaimed, true);
    });
}

DailyRewardAdRequestPtr DailyRewardService::TryBeginAd(int clearLevel)
{
    const int index = Sync(clearLevel).NextAdIndex;
    if (IsBusy() || index < 0)
        return nullptr;
    _pending = std::make_shared<DailyRewardAdRequest>(Today(), index, _config.AdRewards.at(index), _accountStamp());
    return _pending;
}

std::optional<DailyRewardGrant> DailyRewardService::CompleteAd(DailyRewardAdRequestPtr request)
{
    if (!request || request != _pending)
        return std::nullopt;
    // Cleared before paying, so the same request cannot be completed twice, even if the save
    // fails.
    _pending.reset();
    const std::int64_t today = Today();
    if (request->AccountStamp != _accountStamp() || today < request->DayIndex)
        return std::nullopt;

    // An ad begun on day 10 and finished on day 11 counts against neither day. On the same day the
    // count must still equal the ad's index: index 2 needs a count of 2 and leaves 3.
    return TryPay(request->Grant, [&](DailyRewardSaveData& record) {
        if (today > request->DayIndex)
        {
            AdvanceDay(record, today);
            return record.dayIndex == today;
        }
        if (record.dayIndex != today || record.adClaimedCount != request->AdIndex)
            return false;
        ++record.adClaimedCount;
        return true;
    });
}

void DailyRewardService::CancelAd(const DailyRewardAdRequestPtr& request)
{
    if (request == _pending)
        _pending.reset();
}

bool DailyRewardService::AdvanceDay(DailyRewardSaveData& record, std::int64_t today)
{
    // A record of a later day is kept, so a clock set back does not open claims again.
    if (record.dayIndex >= today)
        return false;
    record = {.dayIndex = today};
    return true;
}

std::optional<DailyRewardGrant> DailyRewardService::TryPay(DailyRewardGrant grant,
                                                           const Repository::Mutation& mutation) const
{
    if (!_repository.TryCommit(mutation, [&grant] { AddToRecord(grant); }))
        return std::nullopt;
    PlayerDataEvent::NotifyDailyRewardEconomyCommitted(grant.Gold > 0, grant.UnlimitedHeartMinutes > 0);
    GoldWallet::ReportCommittedEarn(grant.Gold);
    return grant;
}
} // namespace Pourwell::Daily
