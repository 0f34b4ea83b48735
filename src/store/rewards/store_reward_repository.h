#pragma once

#include "store/diru_item_inventory.h"
#include "store/iap_product_id.h"

namespace Pourwell::Store
{
/// Where the store writes rewards. Only TryCommitPurchase and SaveNow save.
class IStoreRewardRepository
{
public:
    virtual ~IStoreRewardRepository() = default;

    // Amounts of 0 or less add nothing.
    virtual void AddGold(int amount) = 0;
    virtual void AddEveryItem(int amount) = 0;
    virtual void AddItem(Core::DiruItemType item, int amount) = 0;
    virtual void AddUnlimitedHeartMinutes(int minutes) = 0;

    virtual void SetAdsRemoved() = 0;
    /// Only permanent products can be owned, and the price tiers of one product share a flag.
    virtual bool IsOwned(IAPProductID id) const = 0;
    virtual void MarkOwned(IAPProductID id) = 0;

    virtual void MarkMessageBottlePurchased() = 0;
    virtual void MarkSupplyDropPurchased() = 0;
    virtual void MarkBlackFridayPurchased(int tier) = 0;
    virtual bool IsBlackFridayFreeClaimed() const = 0;
    virtual void MarkBlackFridayFreeClaimed() = 0;
    virtual void MarkSeasonGiftPurchased(int slot) = 0;
    virtual bool IsSeasonGiftFreeClaimed(int window) const = 0;
    virtual void MarkSeasonGiftFreeClaimed(int window) = 0;

    virtual bool IsTransactionProcessed(const std::string& transactionId) const = 0;
    virtual void MarkTransactionProcessed(const std::string& transactionId) = 0;
    /// Grants, journals the id and saves durably, all or nothing. An id that is journaled already answers true
    /// without granting.
    virtual bool TryCommitPurchase(const std::string& transactionId, const std::function<void()>& grantRewards) = 0;
    virtual void SaveNow() = 0;
};

/// The repository over the player record.
class StoreRewardRepository final : public IStoreRewardRepository
{
public:
    explicit StoreRewardRepository(IDiruItemInventoryRepository& items) : _items(items) {}

    void AddGold(int amount) override;
    void AddEveryItem(int amount) override;
    void AddItem(Core::DiruItemType item, int amount) override;
    void AddUnlimitedHeartMinutes(int minutes) override;
    void SetAdsRemoved() override;
    bool IsOwned(IAPProductID id) const override;
    void MarkOwned(IAPProductID id) override;
    void MarkMessageBottlePurchased() override;
    void MarkSupplyDropPurchased() override;
    void MarkBlackFridayPurchased(int tier) override;
    bool IsBlackFridayFreeClaimed() const override;
    void MarkBlackFridayFreeClaimed() override;
    void MarkSeasonGiftPurchased(int slot) override;
    bool IsSeasonGiftFreeClaimed(int window) const override;
    void MarkSeasonGiftFreeClaimed(int window) override;
    bool IsTransactionProcessed(const std::string& transactionId) const override;
    void MarkTransactionProcessed(const std::string& transactionId) override;
    bool TryCommitPurchase(const std::string& transactionId, const std::function<void()>& grantRewards) override;
    void SaveNow() override;

private:
    IDiruItemInventoryRepository& _items;
};
} // namespace Pourwell::Store
