/*
 * Decides what the Black Friday sale shows, which pack tier a player gets and how much bonus gold
 * a coin pack earns. TryParse turns the remote value into a period, and the other rules take that
 * period, the time and the player's progress as arguments, so they hold no state and give the same
 * answer for the same input.
 */
#include "store/offers/black_friday_offer.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "store/offers/offer_support.h"
#include "store/offers/remote_value.h"

namespace Pourwell::Store
{
namespace
{
// The period comes in by value, filled with the defaults, and the fields found in the JSON replace
// them. Start and end have no default here: without both, the whole value is rejected.
BlackFridayPeriod ReadPeriod(const Json& root, BlackFridayPeriod period)
{
    const std::optional<std::int64_t> start = TryUnix(root["start"]);
    const std::optional<std::int64_t> end = TryUnix(root["end"]);
    if (!start || !end)
        throw RemoteValueError("needs UTC 'start' and 'end'.");
    if (*start >= *end)
        throw RemoteValueError("end must be after start.");
    period.StartUnix = *start;
    period.EndUnix = *end;
    period.CoinBonusPercent = ReadLeniently(root["coinBonusPercent"], period.CoinBonusPercent);
    if (period.CoinBonusPercent < 0)
        throw RemoteValueError("coinBonusPercent is negative.");
    if (const Json& products = root["coinBonusProducts"]; products.IsArray())
    {
        // A list replaces the defaults rather than adding to them, so an empty list means no
        // product earns the bonus. If the field is not an array, the defaults stay.
        period.CoinBonusProducts.clear();
        for (const Json& product : products.Items())
        {
            // A name that parses to no product is skipped, and the rest of the list still counts.
            if (const std::optional<IAPProductID> id = ParseProductId(ReadLeniently(product, std::string())))
                period.CoinBonusProducts.push_back(*id);
        }
    }
    return period;
}
} // namespace

void BlackFridayConfigSO::Validate() const
{
    // A tier's number must agree with its product's place in Products, since purchases are mapped
    // back to a tier through TierOf.
    for (const BlackFridayTier& tier : tiers)
    {
        if (tier.Tier != BlackFridayOffer::TierOf(tier.ProductId))
            throw InvalidOperationError(
                Format("BlackFridayConfig tier {0} uses product {1}.", tier.Tier, tier.ProductId));
    }
    if (!FindTier(tiers, fallbackTier))
        throw InvalidOperationError(Format("BlackFridayConfig fallback tier {0} is not configured.", fallbackTier));
}

int BlackFridayOffer::TierOf(IAPProductID id)
{
    // Places count from 1 and 0 means absent. The tiers start at 2, hence the extra 1:
    // ktl_bf_pack_t2 is at place 1 and yields tier 2.
    const int place = PlaceIn(Products, id);
    return place > 0 ? place + 1 : 0;
}

const BlackFridayTier& BlackFridayOffer::Pick(int segmentTier, const std::vector<BlackFridayTier>& tiers,
                                              int fallbackTier)
{
    if (const BlackFridayTier* tier = FindTierAtOrBelow(tiers, segmentTier))
        return *tier;
    if (const BlackFridayTier* tier = FindTier(tiers, fallbackTier))
        return *tier;
    throw InvalidOperationError(Format("Black Friday fallback tier {0} is not configured.", fallbackTier));
}

BlackFridayStatus BlackFridayOffer::Evaluate(std::int64_t now, const BlackFridayPeriod& period, int clearLevel,
                                             int revealLevel, int purchasedTier, bool freeClaimed)
{
    const bool isBought = purchasedTier >= 1;
    // Buying changes which condition hides the offer. Before it, the player must have reached the
    // reveal level; after it, the level no longer matters and the offer stays until the gift is
    // claimed or the period ends.
    if (!period.IsActive(now) || (isBought ? freeClaimed : clearLevel < revealLevel))
        return {};
    return {isBought ? BlackFridayPhase::FreePending : BlackFridayPhase::Buyable, period.RemainingSeconds(now)};
}

bool BlackFridayOffer::IsFreeGrantOverdue(std::int64_t now, const BlackFridayPeriod& period, int purchasedTier,
                                          bool freeClaimed)
{
    // Inactive also covers a period that is not configured, so an unclaimed gift is still due when
    // there is no schedule.
    return purchasedTier >= 1 && !freeClaimed && !period.IsActive(now);
}

bool BlackFridayOffer::ShouldAutoOpen(const BlackFridayStatus& status, bool firstShown)
{
    // An unclaimed gift opens the offer regardless of firstShown; the sale itself does so only
    // until it has been shown.
    return status.Phase == BlackFridayPhase::FreePending || (status.Phase == BlackFridayPhase::Buyable && !firstShown);
}

int BlackFridayOffer::BonusGold(IAPProductID id, int baseGold, std::int64_t now, const BlackFridayPeriod& period)
{
    if (baseGold <= 0 || period.CoinBonusPercent <= 0 || !period.IsActive(now) ||
        PlaceIn(period.CoinBonusProducts, id) == 0)
        return 0;
    // Multiplied in 64 bits and then clamped to int. The division drops the fraction: 25 gold at
    // 50 percent gives 12.
    return ClampToInt(std::int64_t{baseGold} * period.CoinBonusPercent / 100);
}

std::optional<BlackFridayPeriod> BlackFridayRemoteConfig::TryParse(
    std::string_view json, int defaultBonusPercent, const std::vector<IAPProductID>& defaultBonusProducts,
    std::string& error)
{
    std::optional<BlackFridayPeriod> period;
    // ReadPeriod throws before the assignment takes place, so a rejected value leaves period
    // empty.
    error = ReadRemoteValue(RemoteConfigKey, json, [&](const Json& root) {
        period = ReadPeriod(root, {.CoinBonusPercent = defaultBonusPercent, .CoinBonusProducts = defaultBonusProducts});
    });
    return period;
}
} // namespace Pourwell::Store
