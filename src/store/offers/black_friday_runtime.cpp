/*
 * Joins the Black Friday rules in BlackFridayOffer to live state: the settings asset, the sale
 * period, the player's saved progress and the server clock. The period comes from remote JSON or
 * from a tester's override, both held in engine state, and status, tier choice, bonus gold and the
 * overdue gift read it through Period(). The discount tier is settled in order: the bought one,
 * then the one locked for this period, then the server's current one. The popup mark is kept apart
 * in the device's preferences.
 */
#include "store/offers/black_friday_runtime.h"

#include "app/player/player_data.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/system/preferences.h"
#include "server/time/server_time.h"
#include "store/offers/iap_tier_lock.h"
#include "store/offers/offer_support.h"
#include "store/store_runtime.h"

namespace Pourwell::Store
{
namespace
{
using Server::ServerTime;

struct BlackFridayPeriods
{
    BlackFridayPeriod remote;
    std::optional<BlackFridayPeriod> dev;
};

// Null when settings or player data are not there yet, and also when the saved tier number matches
// no entry in the settings, which is how a player who bought nothing comes out.
const BlackFridayTier* BoughtTier()
{
    const BlackFridayConfigSO* config = BlackFridayRuntime::Config();
    return config && PlayerData::IsInitialized() ? FindTier(config->tiers, PlayerData::BlackFridayPackTier()) : nullptr;
}
} // namespace

const BlackFridayConfigSO* BlackFridayRuntime::Config()
{
    return OfferSettings<BlackFridayConfigSO>(ConfigResourcePath);
}

// The reference points into engine state, so a later SetRemoteConfigJson or SetDevPeriod changes
// what a caller that kept it will see.
const BlackFridayPeriod& BlackFridayRuntime::Period()
{
    const BlackFridayPeriods& periods = EngineState<BlackFridayPeriods>();
    return periods.dev ? *periods.dev : periods.remote;
}

void BlackFridayRuntime::SetRemoteConfigJson(std::string_view json)
{
    BlackFridayPeriod& remote = EngineState<BlackFridayPeriods>().remote;
    // Cleared before any check, so blank or unreadable JSON, or missing settings, leaves an empty
    // period and not the one from an earlier call.
    remote = {};
    const BlackFridayConfigSO* config = Config();
    if (!config || IsBlank(json))
        return;
    std::string error;
    if (auto period =
            BlackFridayRemoteConfig::TryParse(json, config->coinBonusPercent, config->coinBonusProducts, error))
        remote = std::move(*period);
    else
        Log::Warning("[BlackFriday] {0}", error);
}

void BlackFridayRuntime::SetDevPeriod(std::int64_t startUnix, std::int64_t endUnix)
{
    std::optional<BlackFridayPeriod>& dev = EngineState<BlackFridayPeriods>().dev;
    // Dropped first, so missing settings or bounds such as 200 to 100 leave no override and
    // Period() falls back to the remote one.
    dev.reset();
    if (const BlackFridayConfigSO* config = Config(); config && startUnix < endUnix)
        dev = {startUnix, endUnix, config->coinBonusPercent, config->coinBonusProducts};
}

BlackFridayStatus BlackFridayRuntime::GetStatus()
{
    if (!Config() || !PlayerData::IsInitialized())
        return {};
    return BlackFridayOffer::Evaluate(ServerTime::NowUnix(), Period(), PlayerData::ClearLevel(), Config()->revealLevel,
                                      PlayerData::BlackFridayPackTier(), PlayerData::BlackFridayFreeClaimed());
}

const BlackFridayTier* BlackFridayRuntime::PickTier()
{
    // A purchase outranks segment and lock, so the tier shown afterwards stays the one that was
    // paid for.
    if (const BlackFridayTier* bought = BoughtTier())
        return bought;
    const OfferAudience audience = OfferAudience::Current();
    // With no period there is no start to use as the lock's scope, so the live tier is used and
    // nothing is saved.
    if (!Period().IsConfigured())
        return PickTier(audience.iapTier);
    // The start time is the scope. If tier 3 was locked for a period starting at 1000, it stays 3
    // there even when the server now says 2; a period starting at 2000 does not match and takes
    // the 2.
    return PickTier(IapTierLock::Resolve(IapTierLock::BlackFridayFamily, std::to_string(Period().StartUnix),
                                         audience.iapTier, audience.iapTierProvisional));
}

const BlackFridayTier* BlackFridayRuntime::PickTier(int segmentTier)
{
    const BlackFridayConfigSO* config = Config();
    return config ? &BlackFridayOffer::Pick(segmentTier, config->tiers, config->fallbackTier) : nullptr;
}

int BlackFridayRuntime::BonusGold(IAPProductID id, int baseGold)
{
    return BlackFridayOffer::BonusGold(id, baseGold, ServerTime::NowUnix(), Period());
}

const BlackFridayTier* BlackFridayRuntime::ClaimFree()
{
    // The gift follows the purchased tier, never the offered one, so without a purchase there is
    // nothing to grant. A refused grant also comes back as null.
    const BlackFridayTier* tier = BoughtTier();
    return tier && StoreRuntime::Rewards().GrantBlackFridayFree(*tier) ? tier : nullptr;
}

const BlackFridayTier* BlackFridayRuntime::ClaimOverdueFree()
{
    // The initialization test must stay first, because the later arguments read player data.
    const bool isOverdue =
        PlayerData::IsInitialized() &&
        BlackFridayOffer::IsFreeGrantOverdue(ServerTime::NowUnix(), Period(), PlayerData::BlackFridayPackTier(),
                                             PlayerData::BlackFridayFreeClaimed());
    return isOverdue ? ClaimFree() : nullptr;
}

bool BlackFridayRuntime::ShouldAutoOpen(const BlackFridayStatus& status)
{
    return BlackFridayOffer::ShouldAutoOpen(status, AutoOpenMarks::IsShown(FirstShownKey));
}

void BlackFridayRuntime::MarkAutoOpened()
{
    AutoOpenMarks::MarkShown(FirstShownKey);
}

void BlackFridayRuntime::ResetAutoOpen()
{
    Preferences::DeleteKey(FirstShownKey);
}
} // namespace Pourwell::Store
