/*
 * Runs the calendar on a saved record of claimed days, last claim day and unlock day. Sync and
 * TryClaim both first let RestartIfDue set a broken or finished run back to zero, then judge the
 * record that is left. Sync must have unlocked the calendar before a claim can succeed. Days are
 * compared as indexes in the configured zone, so a claim late in the evening and one just after
 * midnight are on different days.
 */
#include "events/daily/daily_delivery_service.h"

#include "app/player/player_data.h"

namespace Pourwell::Daily
{
namespace
{
constexpr int CycleLength = DailyDeliverySaveData::CycleLength;
} // namespace

// The zone is read from the _config member because the parameter has been moved from. This needs
// _config to be declared before _calendar.
DailyDeliveryService::DailyDeliveryService(DailyDeliveryConfig config, EventClock clock)
    : _config(std::move(config)), _clock(std::move(clock)), _calendar(_config.TimeZoneId),
      _repository("DailyDelivery", PlayerData::Feature<Daily::DailyDeliverySaveData>)
{
}

DailyDeliverySnapshot DailyDeliveryService::Sync(int clearLevel) const
{
    if (clearLevel < _config.UnlockClearLevel)
        return DailyDeliverySnapshot::Locked();

    // One reading of the clock serves both the day and the next midnight, so the snapshot cannot
    // mix two days when midnight passes in between.
    const std::int64_t now = _clock.NowUnix();
    const std::int64_t today = _calendar.GetDayIndex(now);
    _repository.TryMutateAndSave(
        [today](DailyDeliverySaveData& record) { return std::exchange(record.unlockedDayIndex, today) == 0; });

    const DailyDeliverySaveData record = RestartIfDue(today);
    // With 3 claimed days TodayDay is 4; with all 7 claimed it stays at 7 instead of pointing past
    // the week.
    return {.IsUnlocked = true,
            .ClaimedCount = record.claimedCount,
            .CanClaim = CanClaim(record, today),
            .TodayDay = std::min(record.claimedCount + 1, CycleLength),
            .NextMidnightUnix = _calendar.GetNextMidnightUnix(now)};
}

std::optional<DailyDeliveryDayReward> DailyDeliveryService::TryClaim(int clearLevel) const
{
    if (clearLevel < _config.UnlockClearLevel)
        return std::nullopt;

    const std::int64_t today = TodayIndex();
    // After a full week claimed today nothing restarts yet, so this asks for day 8 and gets null.
    const DailyDeliveryDayReward* reward = _config.GetDay(RestartIfDue(today).claimedCount + 1);
    const auto claim = [&](DailyDeliverySaveData& record) {
        // A restart that could not be saved must not let the broken run go on.
        if (!CanClaim(record, today) || ShouldRestart(record, today))
            return false;
        record.claimedCount = reward->Day;
        record.lastClaimDayIndex = today;
        return true;
    };
    // The null check must come first, as both the grant and the claim callback dereference the
    // reward.
    if (!reward || !_repository.TryClaimAndSave(*reward, claim))
        return std::nullopt;
    return *reward;
}

bool DailyDeliveryService::ShouldRestart(const DailyDeliverySaveData& record, std::int64_t today)
{
    // With 7 days claimed and the last on day 100, the week stays complete on day 100 and restarts
    // on day 101.
    const bool weekIsOver = record.claimedCount >= CycleLength && record.lastClaimDayIndex < today;
    // With the last claim on day 100, day 101 goes on with the run (100 < 100 is false) and day
    // 102 breaks it (100 < 101).
    const bool missedADay = record.claimedCount >= 1 && record.lastClaimDayIndex < today - 1;
    return weekIsOver || missedADay;
}

bool DailyDeliveryService::CanClaim(const DailyDeliverySaveData& record, std::int64_t today)
{
    // If the clock is set back so that the last claim lies after today, claiming waits until that
    // day has passed.
    return record.unlockedDayIndex != 0 && record.lastClaimDayIndex < today && record.claimedCount < CycleLength;
}

DailyDeliverySaveData DailyDeliveryService::RestartIfDue(std::int64_t today) const
{
    _repository.TryMutateAndSave([today](DailyDeliverySaveData& record) {
        if (!ShouldRestart(record, today))
            return false;
        // Only the count goes back. The last claim day stays, so a restart cannot open a second
        // claim on the same day.
        record.claimedCount = 0;
        return true;
    });
    return _repository.Read();
}
} // namespace Pourwell::Daily
