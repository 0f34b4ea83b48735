/*
 * Works out whether the weekly crate is on offer, in which tier, and whether it should open by
 * itself. GetStatus builds the schedule from the settings and feeds the clock, the player's record
 * and the sale period to Evaluate. Pick takes the audience's tier through the tier lock, the tier
 * table and the price check, in that order. The schedule also carries the shift of legacy window
 * boundaries, which both the purchase cutoff and the stored auto-open mark depend on.
 */
#include "store/offers/supply_drop.h"

#include "app/player/player_data.h"
#include "base/format.h"
#include "base/numbers.h"
#include "engine/system/preferences.h"
#include "server/time/server_time.h"
#include "store/offers/black_friday_runtime.h"
#include "store/offers/iap_tier_lock.h"
#include "store/store_runtime.h"

namespace Pourwell::Store
{
void SupplyDropConfigSO::Validate() const
{
    if (!Core::ManagedTimeZones::IsManaged(timeZoneId))
        throw InvalidOperationError(Format("SupplyDropConfig time zone '{0}' is not a managed one.", timeZoneId));
    for (const SupplyDropTier& tier : tiers)
    {
        if (!SupplyDropOffer::IsProduct(tier.ProductId))
            throw InvalidOperationError(
                Format("SupplyDropConfig tier {0} uses non Supply Drop product {1}.", tier.Tier, tier.ProductId));
    }
}

SupplyDropSchedule::SupplyDropSchedule(std::string_view timeZoneId, DayOfWeek startDay, int windowDays)
    : WeeklyWindow(timeZoneId, startDay, windowDays), _migration(Core::LegacyCycleBoundaryMigration::For(timeZoneId))
{
}

std::int64_t SupplyDropSchedule::GetPurchaseCutoff(std::int64_t windowStart) const
{
    // Seven-day windows follow each other without a gap, so an earlier cutoff would count a
    // purchase from the end of the last window against this one. Shorter windows leave a gap, and
    // there the smaller of the two starts also catches a purchase made at an earlier legacy
    // opening.
    return Days() == DaysPerWeek ? windowStart : std::min(windowStart, _migration.ToLegacy(windowStart));
}

SupplyDropPick SupplyDropOffer::Pick(int segmentTier, const std::vector<SupplyDropTier>& tiers, int fallbackTier)
{
    if (const SupplyDropTier* tier = FindTierAtOrBelow(tiers, segmentTier))
        return {*tier, false};
    // With the default tiers 1 to 5, a segment tier of 0 finds nothing at or below it and gets
    // tier 1 with the fallback flag set.
    if (const SupplyDropTier* tier = FindTier(tiers, fallbackTier))
        return {*tier, true};
    throw InvalidOperationError(Format("Supply Drop fallback tier {0} is not configured.", fallbackTier));
}

SupplyDropStatus SupplyDropOffer::Evaluate(const SupplyDropSchedule& schedule, std::int64_t nowUnix, int clearLevel,
                                           int revealLevel, std::int64_t lastPurchaseUnix, std::int64_t blockedFromUnix,
                                           std::int64_t blockedUntilUnix)
{
    const std::int64_t windowStart = schedule.GetWindowStart(nowUnix);
    // The end is exclusive, so a period of 0 to 0 blocks nothing.
    const bool isBlocked = nowUnix >= blockedFromUnix && nowUnix < blockedUntilUnix;
    // A purchase made exactly at the cutoff already belongs to this window and hides the offer.
    const bool isVisible = clearLevel >= revealLevel && schedule.IsActive(nowUnix) &&
                           lastPurchaseUnix < schedule.GetPurchaseCutoff(windowStart) && !isBlocked;
    // The window start is returned even while the offer is hidden, since Pick keys the tier lock
    // by it.
    return {isVisible, windowStart, isVisible ? schedule.GetRemainingSeconds(nowUnix) : 0};
}

int SupplyDropOffer::HoursIntoWindow(std::int64_t nowUnix, std::int64_t windowStart)
{
    // Whole hours only: 5400 seconds into the window gives 1, and a time before the start gives 0.
    return nowUnix > windowStart ? ClampToInt((nowUnix - windowStart) / SecondsPerHour) : 0;
}

std::optional<SupplyDropSchedule> SupplyDropRuntime::Schedule()
{
    const SupplyDropConfigSO* config = Config();
    if (!config)
        return std::nullopt;
    return SupplyDropSchedule(config->timeZoneId, config->startDay, config->windowDays);
}

SupplyDropStatus SupplyDropRuntime::GetStatus()
{
    const std::optional<SupplyDropSchedule> schedule = Schedule();
    if (!schedule || !PlayerData::IsInitialized())
        return {};
    const auto [blockedFrom, blockedUntil] = BlockedPeriod();
    return SupplyDropOffer::Evaluate(*schedule, Server::ServerTime::NowUnix(), PlayerData::ClearLevel(),
                                     Config()->revealLevel, PlayerData::SupplyDropPurchasedAt(), blockedFrom,
                                     blockedUntil);
}

std::pair<std::int64_t, std::int64_t> SupplyDropRuntime::BlockedPeriod()
{
    const BlackFridayPeriod& sale = BlackFridayRuntime::Period();
    return {sale.StartUnix, sale.EndUnix};
}

SupplyDropPick SupplyDropRuntime::Pick()
{
    const OfferAudience audience = OfferAudience::Current();
    int tier = audience.iapTier;
    // A window start of 0 means there is no round to lock a tier for, so the audience's tier is
    // used as it is.
    if (const std::int64_t windowStart = GetStatus().WindowStart; windowStart != 0)
        tier = IapTierLock::Resolve(IapTierLock::SupplyDropFamily, RoundId(windowStart), tier,
                                    audience.iapTierProvisional);
    // The price check comes after the lock, so a missing price lowers what is offered without
    // changing the tier given to the lock.
    return DropUnregistered(Pick(tier));
}

SupplyDropPick SupplyDropRuntime::Pick(int segmentTier)
{
    const SupplyDropConfigSO* config = Config();
    if (!config)
        throw InvalidOperationError("The supply drop has no settings.");
    return SupplyDropOffer::Pick(segmentTier, config->tiers, config->fallbackTier);
}

SupplyDropPick SupplyDropRuntime::DropUnregistered(SupplyDropPick pick)
{
    // Prices can only be judged once the store is ready; until then the tier stays. With the
    // default tiers an unpriced 5 tries 4, then 3, and so on. Tier 1 is offered even without a
    // price.
    while (StoreRuntime::Iap().IsReady() && pick.Tier.Tier > 1 && !IsPriced(pick.Tier.ProductId))
    {
        const SupplyDropTier lower = Pick(pick.Tier.Tier - 1).Tier;
        // When nothing lies below, Pick returns the fallback tier, which may be as high as the
        // current one. Stopping here keeps the loop from running for ever.
        if (lower.Tier >= pick.Tier.Tier)
            break;
        // Only the tier is replaced; IsFallback still describes the original pick.
        pick.Tier = lower;
    }
    return pick;
}

std::string SupplyDropRuntime::RoundId(std::int64_t windowStart)
{
    const std::optional<SupplyDropSchedule> schedule = Schedule();
    return schedule ? schedule->GetRoundId(windowStart) : std::string();
}

bool SupplyDropRuntime::ShouldAutoOpen(const SupplyDropStatus& status)
{
    return Config() && Config()->autoOpenOncePerWindow && status.ShouldAutoOpen(LoadAutoOpenWindow());
}

std::int64_t SupplyDropRuntime::LoadAutoOpenWindow()
{
    const std::optional<std::int64_t> mark = AutoOpenMarks::Window(AutoOpenWindowKey);
    const std::optional<SupplyDropSchedule> schedule = Schedule();
    // A mark stored under the legacy boundary is remapped so that it can be compared with current
    // window starts. Without a schedule the mark is returned unchanged.
    return mark && schedule ? schedule->MigrateLegacyWindowStart(*mark) : mark.value_or(-1);
}

void SupplyDropRuntime::MarkAutoOpened(const SupplyDropStatus& status)
{
    AutoOpenMarks::MarkWindow(AutoOpenWindowKey, status.WindowStart);
}

void SupplyDropRuntime::ResetAutoOpen()
{
    Preferences::DeleteKey(AutoOpenWindowKey);
}
} // namespace Pourwell::Store
