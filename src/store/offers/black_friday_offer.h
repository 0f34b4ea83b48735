/*
 * Holds the data and rules of the Black Friday sale. The config lists the tiers with their gifts,
 * a period says when the sale runs and which coin packs earn a bonus, and BlackFridayOffer
 * combines a period with the player's progress into a status to show. Every rule asks the period
 * itself whether it is active, so an unconfigured period hides the offer and gives no bonus.
 */
#pragma once

#include "base/json.h"
#include "events/common/reward.h"
#include "store/iap_product_id.h"

namespace Pourwell::Store
{
// Black Friday: a remotely scheduled sale of one pack that comes with a free gift, and a bonus on coin packs.

struct BlackFridayTier
{
    // Must equal TierOf(ProductId), or Validate throws.
    int Tier = 0;
    IAPProductID ProductId{};
    int FreeGold = 0;
    std::vector<ItemGrant> FreeItems;
    int FreeUnlimitedHeartMinutes = 0;

    // The heart minutes come second here, before the items, unlike the order of the fields.
    Reward FreeReward() const { return {FreeGold, FreeUnlimitedHeartMinutes, FreeItems}; }

    POURWELL_JSON_FIELDS(Tier, ProductId, FreeGold, FreeItems, FreeUnlimitedHeartMinutes)
};

struct BlackFridayConfigSO
{
    // The lowest clear level at which the pack can be bought: at 15 it shows, at 14 it stays
    // hidden.
    int revealLevel = 15;
    // Used when no tier at or below the player's segment is listed, so Validate insists that this
    // one exists.
    int fallbackTier = 2;
    std::vector<BlackFridayTier> tiers;
    int coinBonusPercent = 50;
    std::vector<IAPProductID> coinBonusProducts;

    /// Throws InvalidOperationError.
    void Validate() const;

    POURWELL_JSON_FIELDS(revealLevel, fallbackTier, tiers, coinBonusPercent, coinBonusProducts)
};

/// The default is no period.
struct BlackFridayPeriod
{
    std::int64_t StartUnix = 0;
    std::int64_t EndUnix = 0;
    int CoinBonusPercent = 0;
    std::vector<IAPProductID> CoinBonusProducts;

    // A start of 0 counts as unset, which is what keeps a default period from ever being active.
    bool IsConfigured() const { return StartUnix >= 1 && StartUnix < EndUnix; }
    // The start is included and the end is not. From 100 to 200, the sale runs at 100 and at 199
    // but is over at 200, so the remaining time is at least 1 while it is active.
    bool IsActive(std::int64_t now) const { return IsConfigured() && StartUnix <= now && now < EndUnix; }
    std::int64_t RemainingSeconds(std::int64_t now) const { return IsActive(now) ? EndUnix - now : 0; }
};

// Hidden shows nothing, Buyable offers the pack, and FreePending means the pack is bought but its
// gift is unclaimed.
POURWELL_ENUM(BlackFridayPhase, Hidden, Buyable, FreePending);

// The default is hidden with no time left, which Evaluate returns whenever the offer should not
// show.
struct BlackFridayStatus
{
    BlackFridayPhase Phase = BlackFridayPhase::Hidden;
    std::int64_t RemainingSeconds = 0;

    bool IsVisible() const { return Phase != BlackFridayPhase::Hidden; }
};

class BlackFridayOffer
{
public:
    static constexpr const char* Season = "blackfriday";
    static constexpr const char* FreeGrantId = "blackfriday2026_free";
    // The order matters: TierOf derives the tier from the place in this array, so inserting or
    // moving a product changes the tiers of those after it.
    static constexpr std::array Products = {IAPProductID::ktl_bf_pack_t2, IAPProductID::ktl_bf_pack_t3,
                                            IAPProductID::ktl_bf_pack_t4};

    /// 0 for any other product.
    static int TierOf(IAPProductID id);
    static bool IsProduct(IAPProductID id) { return TierOf(id) > 0; }
    /// Throws InvalidOperationError when it needs the fallback tier and that is not listed.
    static const BlackFridayTier& Pick(int segmentTier, const std::vector<BlackFridayTier>& tiers, int fallbackTier);
    // A purchasedTier below 1 means that nothing was bought, and freeClaimed then has no effect.
    static BlackFridayStatus Evaluate(std::int64_t now, const BlackFridayPeriod& period, int clearLevel,
                                      int revealLevel, int purchasedTier, bool freeClaimed);
    // True once a bought pack's gift is unclaimed outside the active period, when Evaluate no
    // longer shows the offer.
    static bool IsFreeGrantOverdue(std::int64_t now, const BlackFridayPeriod& period, int purchasedTier,
                                   bool freeClaimed);
    static bool ShouldAutoOpen(const BlackFridayStatus& status, bool firstShown);
    // Returns only the extra gold, not the total: 1000 at 50 percent gives 500. It is 0 outside
    // the period or for a product that is not listed.
    static int BonusGold(IAPProductID id, int baseGold, std::int64_t now, const BlackFridayPeriod& period);
};

class BlackFridayRemoteConfig
{
public:
    static constexpr const char* RemoteConfigKey = "black_friday_config";

    /// Nothing, with the reason in error, for a value that cannot be used.
    static std::optional<BlackFridayPeriod> TryParse(std::string_view json, int defaultBonusPercent,
                                                     const std::vector<IAPProductID>& defaultBonusProducts,
                                                     std::string& error);
};
} // namespace Pourwell::Store
