/*
 * Decides what a product or free gift pays and has it granted at most once for each transaction
 * id. Purchase, PurchaseFeatureProduct and the free gifts all end in Commit, which lets the
 * repository run the grant, journal the id and save, and takes profile items back if that fails.
 * Restore has no transaction: it compares what the player holds with the catalog entry, adds what
 * is lacking and saves directly. Events and the features' granted callbacks run after the save, so
 * they are no part of what can be rolled back.
 */
#include "store/rewards/store_reward_router.h"

#include "app/feature/feature_registry.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "store/offers/black_friday_offer.h"
#include "store/offers/message_bottle.h"
#include "store/offers/permanent_offers.h"
#include "store/offers/season_gift_offer.h"
#include "store/offers/supply_drop.h"

namespace Pourwell::Store
{
namespace
{
// Amounts count even where rewards are disabled: an entry with RewardEnabled off and Gold 100
// still carries a reward, so PurchaseFeatureProduct refuses it. The removal of ads is tested by
// itself because ToReward leaves it out.
bool CarriesGenericReward(const StoreProductEntry& entry)
{
    return entry.RewardEnabled || entry.GrantsAdsRemove || !entry.ToReward().IsEmpty();
}

std::vector<PurchaseHandler> FeatureHandlersOf(IAPProductID id)
{
    std::vector<PurchaseHandler> handlers = FeatureRegistry::PurchaseHandlers();
    // The list is a copy, so the registry keeps its handlers. One without an owns callback matches
    // no product.
    std::erase_if(handlers, [id](const PurchaseHandler& handler) { return !handler.owns || !handler.owns(id); });
    return handlers;
}
} // namespace

StoreRewardRouter::StoreRewardRouter(const StoreCatalogSO& catalog, IStoreRewardRepository& rewards,
                                     IStoreProfileGrants* profiles, BonusGold bonusGold, EntryResolver resolveEntry)
    : _catalog(catalog), _rewards(rewards), _profiles(profiles), _bonusGold(std::move(bonusGold)),
      _resolveEntry(std::move(resolveEntry))
{
}

bool StoreRewardRouter::IsPermanentProduct(IAPProductID id)
{
    return ProductTypeOf(id) == ProductType::NonConsumable;
}

bool StoreRewardRouter::HasSeparateOwnership(IAPProductID id)
{
    return IsPermanentProduct(id) && !NoAdsOffer::IsSingle(id);
}

bool StoreRewardRouter::Purchase(IAPProductID id, const std::string& transactionId)
{
    if (IsBlank(transactionId))
    {
        Log::Error("[StoreRewardRouter] Transaction id is missing for {0}.", id);
        return false;
    }
    // Comes before the catalog lookup, so an order that was paid earlier is still confirmed after
    // its product has been disabled or dropped from the catalog. The last granted product stays as
    // it was, and Granted is not raised again.
    if (IsTransactionProcessed(transactionId))
        return true;
    const StoreProductEntry* listed = FindEnabled(id);
    if (!listed)
        return false;

    // Whether rewards are enabled is judged on the listed entry. Everything paid from here on, the
    // profile items included, comes from the resolved one.
    const StoreProductEntry entry = _resolveEntry ? _resolveEntry(*listed) : *listed;
    // The bonus is reckoned on the resolved gold, and only if there is some. For 1000 gold, a
    // callback result of 200 pays 1200 in all, while -50 is raised to 0 and pays the plain 1000.
    const int bonus = entry.Gold > 0 && _bonusGold ? std::max(0, _bonusGold(id, entry.Gold)) : 0;
    if (!Commit(transactionId, Format("Store product {0}", id), entry.ProfileItemIds,
                [&] { GrantEntry(entry, bonus); }))
        return false;

    // Set before the event, so that listeners can ask BonusGoldGrantedFor about this purchase. A
    // failed commit returns earlier and keeps the previous values.
    _lastGrantedProduct = id;
    _lastGrantedBonusGold = bonus;
    Granted.RaiseGuardedAs("[StoreRewardRouter] A listener failed after durable grant", id);
    return true;
}

bool StoreRewardRouter::IsFeatureProduct(IAPProductID id) const
{
    const StoreProductEntry* entry = _catalog.Find(id);
    // An entry with rewards enabled goes through Purchase even if a feature owns the product too;
    // the feature's record callback still runs there, by way of MarkOffers.
    return entry && !entry->RewardEnabled && !FeatureHandlersOf(id).empty();
}

// Meant for products that IsFeatureProduct accepts, as the dispatcher makes sure of. It pays no
// goods itself: the commit holds only the marks and the transaction id.
StoreRewardRouter::FeatureGrant StoreRewardRouter::PurchaseFeatureProduct(IAPProductID id,
                                                                          const std::string& transactionId)
{
    if (IsBlank(transactionId))
    {
        Log::Error("[StoreRewardRouter] Transaction id is missing for {0}.", id);
        return FeatureGrant::Refused;
    }
    if (IsTransactionProcessed(transactionId))
        return FeatureGrant::AlreadyGranted;
    // The feature pays for its product alone: an entry that lists goods of its own is refused.
    const StoreProductEntry* entry = _catalog.Find(id);
    if (!entry || CarriesGenericReward(*entry))
        return FeatureGrant::Refused;
    const std::vector<PurchaseHandler> handlers = FeatureHandlersOf(id);
    // Every owner is asked before anything is written, so one that cannot record stops the
    // purchase with no marks to undo. A handler without canRecord counts as willing.
    const bool canRecord = std::ranges::all_of(
        handlers, [id](const PurchaseHandler& handler) { return !handler.canRecord || handler.canRecord(id); });
    if (!canRecord || !Commit(transactionId, Format("Store product {0}", id), {}, [&] { MarkOffers(id); }))
        return FeatureGrant::Refused;
    // Runs once the marks are saved. Each handler is guarded separately, and the result is Granted
    // whatever happens in them, since the purchase can no longer be taken back.
    for (const PurchaseHandler& handler : handlers)
    {
        if (handler.granted)
            Guarded(
                "[StoreRewardRouter] A feature failed after durable grant", [&] { handler.granted(id); },
                LogLevel::Warning);
    }
    return FeatureGrant::Granted;
}

bool StoreRewardRouter::GrantBlackFridayFree(const BlackFridayTier& tier)
{
    if (_rewards.IsBlackFridayFreeClaimed())
        return false;
    // The fixed grant id serves as the transaction id, so the ledger blocks a second payment even
    // when the claimed mark is lost.
    return GrantFreeGift(BlackFridayOffer::FreeGrantId, tier.FreeReward(), {},
                         [this] { _rewards.MarkBlackFridayFreeClaimed(); });
}

bool StoreRewardRouter::GrantSeasonGiftFree(const std::string& grantId, int window, const Reward& reward,
                                            const std::vector<std::string>& profileItemIds)
{
    // The grant id comes from the calling code, not from a platform order, so a blank one is
    // treated as a programming error and throws, where Purchase logs and returns false.
    if (IsBlank(grantId))
        throw ArgumentError("Grant id is missing.");
    if (_rewards.IsSeasonGiftFreeClaimed(window))
        return false;
    return GrantFreeGift(grantId, reward, profileItemIds, [&] { _rewards.MarkSeasonGiftFreeClaimed(window); });
}

bool StoreRewardRouter::Restore(IAPProductID id)
{
    // The type is tested first, so that a consumable product is turned away without an error in
    // the log.
    const StoreProductEntry* entry = IsPermanentProduct(id) ? FindEnabled(id) : nullptr;
    if (!entry)
        return false;

    // Ownership of the plain no-ads product stands for the ads flag here. A bundle that also
    // removes ads sets that flag and its own mark below, each only if it is lacking.
    const bool removesAds = entry->GrantsAdsRemove && !IsOwned(IAPProductID::ktl_no_ads);
    if (removesAds)
        _rewards.SetAdsRemoved();
    const bool becomesOwned = HasSeparateOwnership(id) && !IsOwned(id);
    if (becomesOwned)
        _rewards.MarkOwned(id);
    // Kept in a variable so that it runs in any case. Written into the condition below, it would
    // be skipped as soon as ads or ownership had changed, and the profile items would stay
    // missing.
    const bool gainsProfileItems = RestoreProfileItems(*entry);
    if (!removesAds && !becomesOwned && !gainsProfileItems)
        return false;

    // Reached only after a change, so restoring a product that is complete neither saves nor
    // raises the event.
    _rewards.SaveNow();
    Restored.RaiseGuarded(id);
    return true;
}

bool StoreRewardRouter::IsTransactionProcessed(const std::string& transactionId) const
{
    if (_rewards.IsTransactionProcessed(transactionId))
        return true;
    return std::ranges::any_of(FeatureRegistry::PurchaseHandlers(), [&](const PurchaseHandler& handler) {
        return handler.hasProcessed && handler.hasProcessed(transactionId);
    });
}

// Logs which of the two faults it met, but answers null for both, so callers need a single test.
const StoreProductEntry* StoreRewardRouter::FindEnabled(IAPProductID id) const
{
    const StoreProductEntry* entry = _catalog.Find(id);
    if (!entry)
        Log::Error("[StoreRewardRouter] Catalog entry not found for {0}.", id);
    else if (!entry->RewardEnabled)
        Log::Error("[StoreRewardRouter] Rewards are disabled for {0}.", id);
    return entry && entry->RewardEnabled ? entry : nullptr;
}

// Profile items live outside the marks that the repository can undo, so this method tracks and
// revokes them itself. They are granted first: a refusal throws before any gold or mark has been
// written.
bool StoreRewardRouter::Commit(const std::string& transactionId, std::string_view giver,
                               const std::vector<std::string>& profileItemIds, const std::function<void()>& grantRest)
{
    // Lives outside the transaction so that it survives a failed one. Say A is held already, B is
    // granted and C is refused: the list is B alone, and once the commit answers false only B is
    // revoked.
    std::vector<std::string> granted;
    const bool committed = _rewards.TryCommitPurchase(transactionId, [&] {
        if (_profiles)
            GrantProfileItems(*_profiles, profileItemIds, granted);
        else if (!profileItemIds.empty())
            throw InvalidOperationError(Format("{0} grants profile items without a profile sink.", giver));
        grantRest();
    });
    if (!committed)
    {
        // The list can hold ids only if there was a profile sink to grant them, so the pointer is
        // not null inside this loop.
        for (const std::string& id : granted)
            _profiles->Revoke(id);
    }
    return committed;
}

bool StoreRewardRouter::GrantFreeGift(const std::string& grantId, const Reward& reward,
                                      const std::vector<std::string>& profileItemIds,
                                      const std::function<void()>& markClaimed)
{
    // The ledger outweighs the claimed mark. Without this test Commit would answer true for a
    // journaled id, and the caller would report a gift that was not paid now.
    if (IsTransactionProcessed(grantId))
    {
        // The gift was paid, and only its mark has been lost.
        markClaimed();
        _rewards.SaveNow();
        return false;
    }
    // Payment and mark share one transaction, so a failed save does not leave the gift claimed but
    // unpaid.
    return Commit(grantId, "Season gift", profileItemIds, [&] {
        Pay(reward);
        markClaimed();
    });
}

// Runs inside the transaction of Commit, which has granted the profile items by then; that is why
// they do not appear here.
void StoreRewardRouter::GrantEntry(const StoreProductEntry& entry, int bonusGold)
{
    _rewards.AddGold(CheckedAdd(entry.Gold, bonusGold));
    // An empty list means ItemCount of each kind. Otherwise only the items of the reward are
    // handed to Pay: the whole reward would add the gold and the hearts a second time.
    if (entry.Items.empty())
        _rewards.AddEveryItem(entry.ItemCount);
    else
        Pay({.Items = entry.ToReward().Items});
    _rewards.AddUnlimitedHeartMinutes(entry.UnlimitedHeartMinutes);
    if (entry.GrantsAdsRemove)
        _rewards.SetAdsRemoved();
    if (HasSeparateOwnership(entry.ProductId))
        _rewards.MarkOwned(entry.ProductId);
    MarkOffers(entry.ProductId);
}

void StoreRewardRouter::Pay(const Reward& reward)
{
    _rewards.AddGold(reward.Gold);
    for (const ItemGrant& grant : reward.Items)
        _rewards.AddItem(grant.Item, grant.Count);
    _rewards.AddUnlimitedHeartMinutes(reward.UnlimitedHeartMinutes);
}

// The callbacks capture this router, so the list must not outlive it. MarkOffers builds a fresh
// one for each call and drops it at the end.
std::vector<PurchaseHandler> StoreRewardRouter::OfferHandlers()
{
    const auto offer = [](bool (*owns)(IAPProductID), std::function<void(IAPProductID)> record) {
        // Fills only the first two members, owns and record, which are all that MarkOffers uses.
        // The order of members in PurchaseHandler matters here.
        return PurchaseHandler{owns, std::move(record)};
    };
    return {
        offer(MessageBottleOffer::IsProduct, [this](IAPProductID) { _rewards.MarkMessageBottlePurchased(); }),
        offer(SupplyDropOffer::IsProduct, [this](IAPProductID) { _rewards.MarkSupplyDropPurchased(); }),
        offer(BlackFridayOffer::IsProduct,
              [this](IAPProductID id) { _rewards.MarkBlackFridayPurchased(BlackFridayOffer::TierOf(id)); }),
        offer(SeasonGiftOffer::IsProduct,
              [this](IAPProductID id) { _rewards.MarkSeasonGiftPurchased(SeasonGiftOffer::SlotOf(id)); }),
    };
}

/// The store's own offers first, then those of the features, in the order of their registration.
void StoreRewardRouter::MarkOffers(IAPProductID id)
{
    std::vector<PurchaseHandler> handlers = OfferHandlers();
    std::ranges::move(FeatureRegistry::PurchaseHandlers(), std::back_inserter(handlers));
    // Does not stop at the first match: a product that belongs to several handlers is recorded by
    // each of them, all within the running transaction.
    for (const PurchaseHandler& handler : handlers)
    {
        if (handler.owns && handler.owns(id) && handler.record)
            handler.record(id);
    }
}

bool StoreRewardRouter::RestoreProfileItems(const StoreProductEntry& entry)
{
    bool changed = false;
    for (const std::string& id : entry.ProfileItemIds)
    {
        // Unlike GrantProfileItems, a refused item is passed over, so the remaining ones are still
        // restored. An item that is held already does not count as a change, and without a profile
        // sink nothing does.
        if (_profiles && !_profiles->IsGranted(id) && _profiles->Grant(id))
            changed = true;
    }
    return changed;
}
} // namespace Pourwell::Store
