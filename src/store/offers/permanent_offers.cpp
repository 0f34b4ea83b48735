/*
 * Picks which no-ads and starter products to offer and paces the automatic no-ads popup. For a
 * product, the server's tier passes through IapTierLock, is mapped to a product id, and falls back
 * to the standard product if the platform has no price for the pick. The popup side counts watched
 * interstitials against an interval and a cap, which remote values may replace.
 */
#include "store/offers/permanent_offers.h"

#include "store/offers/iap_tier_lock.h"
#include "store/offers/offer_support.h"

namespace Pourwell::Store
{
namespace
{
using enum IAPProductID;
using TierProducts = std::array<IAPProductID, 4>;

/// By tier, from 1. The second is also what an unknown tier is offered.
constexpr TierProducts Singles = {ktl_no_ads_n1, ktl_no_ads, ktl_no_ads_n3, ktl_no_ads_n4};
// Must keep the same tier order as Singles, because ForTier indexes both in the same way.
constexpr TierProducts Bundles = {ktl_no_ads_bundle_n1, ktl_no_ads_bundle, ktl_no_ads_bundle_n3, ktl_no_ads_bundle_n4};
constexpr int LargestRemoteValue = 100;

struct StarterSwitch
{
    bool t1Enabled = false;
};

struct AutoPopupState
{
    NoAdsAutoPopupCadence cadence;
    int interval = NoAdsAutoPopupCadence::DefaultInterstitialInterval;
    int maxPerLaunch = NoAdsAutoPopupCadence::DefaultMaxPerLaunch;
};

IAPProductID ForTier(const TierProducts& products, int tier)
{
    // Tier 3 takes index 2. Tier 0 or 5 is outside the list and takes index 1, the standard
    // product.
    return tier >= 1 && tier <= std::ssize(products) ? products[tier - 1] : products[1];
}

int InRangeOr(std::int64_t value, int lowest, int fallback)
{
    // A value out of range gives the default and is not clamped: 101 does not become 100. The
    // comparison is made in 64 bits, before the cast, so a huge value cannot wrap into range.
    return value >= lowest && value <= LargestRemoteValue ? static_cast<int>(value) : fallback;
}
} // namespace

bool NoAdsOffer::IsSingle(IAPProductID id)
{
    return PlaceIn(Singles, id) > 0;
}

bool NoAdsOffer::IsBundle(IAPProductID id)
{
    return PlaceIn(Bundles, id) > 0;
}

IAPProductID NoAdsOffer::SingleFor(int tier)
{
    return ForTier(Singles, tier);
}

IAPProductID NoAdsOffer::BundleFor(int tier)
{
    return ForTier(Bundles, tier);
}

int NoAdsOffer::Tier()
{
    const int live = OfferAudience::Current().noAdsTier;
    // The empty scope never changes, so once a firm tier is saved it stays until the family is
    // cleared.
    return IapTierLock::Resolve(IapTierLock::NoAdsFamily, {}, live, IsProvisional(live));
}

IAPProductID NoAdsOffer::SingleProductId()
{
    return Registered(SingleFor(Tier()), ktl_no_ads);
}

IAPProductID NoAdsOffer::BundleProductId()
{
    return Registered(BundleFor(Tier()), ktl_no_ads_bundle);
}

IAPProductID NoAdsOffer::Registered(IAPProductID pick, IAPProductID fallback)
{
    // The fallback is returned without a price check, so the caller gets a product id even when no
    // prices are available.
    return pick == fallback || IsPriced(pick) ? pick : fallback;
}

void StarterOffer::SetT1Switch(bool enabled)
{
    EngineState<StarterSwitch>().t1Enabled = enabled;
}

bool StarterOffer::IsProduct(IAPProductID id)
{
    return id == ktl_starter_bundle || id == ktl_starter_bundle_t1;
}

IAPProductID StarterOffer::Pick(bool t1Enabled, int iapTier, int abBucket)
{
    // All three conditions must hold, and both bucket limits are included. The -1 that
    // OfferAudience starts with stands for no bucket of its own.
    const bool isInTest = t1Enabled && iapTier == 1 && abBucket >= T1BucketMin && abBucket <= T1BucketMax;
    return isInTest ? ktl_starter_bundle_t1 : ktl_starter_bundle;
}

IAPProductID StarterOffer::ProductId()
{
    const OfferAudience audience = OfferAudience::Current();
    // The tier may come from the lock, while the bucket and the switch are read live, so the pick
    // can still change after the tier is fixed.
    const int tier =
        IapTierLock::Resolve(IapTierLock::StarterFamily, {}, audience.iapTier, audience.iapTierProvisional);
    return NoAdsOffer::Registered(Pick(EngineState<StarterSwitch>().t1Enabled, tier, audience.abBucket),
                                  ktl_starter_bundle);
}

void NoAdsAutoPopupCadence::RecordInterstitialWatched(int interval, int maxPerLaunch)
{
    // Counted even once the cap is reached, so the slots keep their place in the sequence of
    // interstitials.
    ++WatchedInterstitials;
    // A flag and not a queue: two slots reached before MarkShown still lead to one popup.
    if (Shown < maxPerLaunch && IsSlot(WatchedInterstitials, interval))
        IsPending = true;
}

void NoAdsAutoPopupCadence::MarkShown()
{
    // The cap counts popups actually shown, so this must be called for each one or the limit in
    // RecordInterstitialWatched is never reached.
    IsPending = false;
    ++Shown;
}

NoAdsAutoPopupCadence& NoAdsAutoPopupRuntime::Cadence()
{
    return EngineState<AutoPopupState>().cadence;
}

int NoAdsAutoPopupRuntime::Interval()
{
    return EngineState<AutoPopupState>().interval;
}

int NoAdsAutoPopupRuntime::MaxPerLaunch()
{
    return EngineState<AutoPopupState>().maxPerLaunch;
}

void NoAdsAutoPopupRuntime::SetRemote(std::int64_t interval, std::int64_t maxPerLaunch)
{
    AutoPopupState& state = EngineState<AutoPopupState>();
    state.interval = InRangeOr(interval, 1, NoAdsAutoPopupCadence::DefaultInterstitialInterval);
    // Zero is allowed here, unlike for the interval, and turns the popup off, since Shown cannot
    // be below it.
    state.maxPerLaunch = InRangeOr(maxPerLaunch, 0, NoAdsAutoPopupCadence::DefaultMaxPerLaunch);
}

void NoAdsAutoPopupRuntime::ResetForNewLaunch()
{
    // Puts the interval and cap back to their defaults along with the counters, so remote values
    // have to be set again afterwards.
    EngineState<AutoPopupState>() = {};
}
} // namespace Pourwell::Store
