#pragma once

#include "app/feature/purchase_handler.h"
#include "store/rewards/store_gateways.h"
#include "store/rewards/store_reward_repository.h"
#include "store/store_catalog.h"

namespace Pourwell::Store
{
struct BlackFridayTier;

/// Grants what the catalog says of a product, exactly once for each transaction. Its collaborators must outlive it.
class StoreRewardRouter
{
public:
    using BonusGold = std::function<int(IAPProductID id, int baseGold)>;
    /// Gives the entry to grant in place of the catalog's.
    using EntryResolver = std::function<StoreProductEntry(const StoreProductEntry& entry)>;

    StoreRewardRouter(const StoreCatalogSO& catalog, IStoreRewardRepository& rewards,
                      IStoreProfileGrants* profiles = nullptr, BonusGold bonusGold = {},
                      EntryResolver resolveEntry = {});

    /// How the purchase of a product that a feature pays alone went.
    enum class FeatureGrant
    {
        Refused,
        Granted,
        /// The transaction had been granted before.
        AlreadyGranted,
    };

    static bool IsPermanentProduct(IAPProductID id);
    /// The plain no-ads products have none: the removal of ads is their ownership.
    static bool HasSeparateOwnership(IAPProductID id);

    /// True when the goods are saved, now or earlier.
    bool Purchase(IAPProductID id, const std::string& transactionId);
    /// A product that the catalog lists without rewards of its own, and that a feature's purchase handler pays.
    bool IsFeatureProduct(IAPProductID id) const;
    /// Records it in the ledger with what the feature writes, exactly once for each transaction.
    FeatureGrant PurchaseFeatureProduct(IAPProductID id, const std::string& transactionId);
    // These two are true only when they paid now.
    bool GrantBlackFridayFree(const BlackFridayTier& tier);
    bool GrantSeasonGiftFree(const std::string& grantId, int window, const Reward& reward,
                             const std::vector<std::string>& profileItemIds);
    /// Gives back what is permanent about a product, never its gold, items or hearts. True when that changed anything.
    bool Restore(IAPProductID id);

    bool IsOwned(IAPProductID id) const { return _rewards.IsOwned(id); }
    /// In the ledger, or in a feature's journal from before it.
    bool IsTransactionProcessed(const std::string& transactionId) const;
    IAPProductID LastGrantedProduct() const { return _lastGrantedProduct; }
    int LastGrantedBonusGold() const { return _lastGrantedBonusGold; }
    int BonusGoldGrantedFor(IAPProductID id) const { return id == _lastGrantedProduct ? _lastGrantedBonusGold : 0; }

    /// After the durable save. A listener's error is only logged.
    Event<IAPProductID> Granted;
    Event<IAPProductID> Restored;

private:
    const StoreProductEntry* FindEnabled(IAPProductID id) const;
    /// The giver is what the error calls the source of the profile items.
    bool Commit(const std::string& transactionId, std::string_view giver,
                const std::vector<std::string>& profileItemIds, const std::function<void()>& grantRest);
    bool GrantFreeGift(const std::string& grantId, const Reward& reward, const std::vector<std::string>& profileItemIds,
                       const std::function<void()>& markClaimed);
    void GrantEntry(const StoreProductEntry& entry, int bonusGold);
    void Pay(const Reward& reward);
    /// The store's own offers, each as a purchase handler of its own.
    std::vector<PurchaseHandler> OfferHandlers();
    void MarkOffers(IAPProductID id);
    bool RestoreProfileItems(const StoreProductEntry& entry);

    const StoreCatalogSO& _catalog;
    IStoreRewardRepository& _rewards;
    IStoreProfileGrants* _profiles;
    BonusGold _bonusGold;
    EntryResolver _resolveEntry;
    IAPProductID _lastGrantedProduct{};
    int _lastGrantedBonusGold = 0;
};
} // namespace Pourwell::Store
