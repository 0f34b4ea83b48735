#pragma once

#include "store/iap_product_id.h"

namespace Pourwell::Store
{
// The two promotions that never end: no ads, and the starter bundle.

/// When the lobby shows them.
struct LobbyPromoPolicy
{
    static constexpr int DefaultStarterRevealLevel = 3;
    static constexpr int DefaultNoAdsRevealLevel = 10;
    static constexpr int DefaultStarterPopupLevel = 15;

    static bool ShouldShow(int clearLevel, int revealLevel, bool owned) { return !owned && clearLevel >= revealLevel; }
    static bool ShouldAutoOpenStarter(int clearLevel, int popupLevel, bool owned, bool alreadyShown)
    {
        return ShouldShow(clearLevel, popupLevel, owned) && !alreadyShown;
    }
};

/// Which price tier of the no-ads products the player is offered.
class NoAdsOffer
{
public:
    static bool IsSingle(IAPProductID id);
    static bool IsBundle(IAPProductID id);
    static bool IsProduct(IAPProductID id) { return IsSingle(id) || IsBundle(id); }
    static IAPProductID SingleFor(int tier);
    static IAPProductID BundleFor(int tier);
    static bool IsProvisional(int noAdsTier) { return noAdsTier == 0; }

    static int Tier();
    static IAPProductID SingleProductId();
    static IAPProductID BundleProductId();
    /// The pick, unless the platform has no price for it.
    static IAPProductID Registered(IAPProductID pick, IAPProductID fallback);
};

/// Chooses between the starter bundle and its cheaper variant, which is under test with some tier-1 players.
class StarterOffer
{
public:
    static constexpr const char* T1SwitchKey = "starter_bundle_t1_enabled";
    static constexpr int T1BucketMin = 20;
    static constexpr int T1BucketMax = 59;

    static void SetT1Switch(bool enabled);
    static bool IsProduct(IAPProductID id);
    static IAPProductID Pick(bool t1Enabled, int iapTier, int abBucket);
    static IAPProductID ProductId();
};

/// Makes the no-ads popup due on every n-th interstitial of a launch.
struct NoAdsAutoPopupCadence
{
    static constexpr int DefaultInterstitialInterval = 3;
    static constexpr int DefaultMaxPerLaunch = 2;

    int WatchedInterstitials = 0;
    int Shown = 0;
    bool IsPending = false;

    static bool IsSlot(int watched, int interval)
    {
        return interval < 1 ? watched == 1 : (watched - 1) % interval == 0;
    }

    void RecordInterstitialWatched(int interval, int maxPerLaunch);
    bool IsDue(int maxPerLaunch) const { return IsPending && Shown < maxPerLaunch; }
    void MarkShown();
};

/// The cadence of this launch, with its remote settings.
class NoAdsAutoPopupRuntime
{
public:
    static constexpr const char* IntervalKey = "noads_popup_interstitial_interval";
    static constexpr const char* MaxPerLaunchKey = "noads_popup_max_per_launch";

    static NoAdsAutoPopupCadence& Cadence();
    static int Interval();
    static int MaxPerLaunch();
    static bool IsDue() { return Cadence().IsDue(MaxPerLaunch()); }
    /// A value out of range gives its default.
    static void SetRemote(std::int64_t interval, std::int64_t maxPerLaunch);
    static void RecordInterstitialWatched() { Cadence().RecordInterstitialWatched(Interval(), MaxPerLaunch()); }
    static void MarkShown() { Cadence().MarkShown(); }
    static void ResetForNewLaunch();
};
} // namespace Pourwell::Store
