/*
 * Picks one payer for a paid order: the play rewards, a feature's purchase handlers or the
 * catalog's generic rewards. Purchase takes the order through Grant, and asks for a cloud save
 * once the payer reports success. The router's ledger makes repeated orders harmless on its two
 * paths, so this class keeps no state of its own about transactions.
 */
#include "store/rewards/store_purchase_dispatcher.h"

#include "base/log.h"

namespace Pourwell::Store
{
StorePurchaseDispatcher::StorePurchaseDispatcher(StoreRewardRouter& genericRewards,
                                                 std::function<void()> scheduleCloudSave,
                                                 IPlayRewardGateway* playRewards)
    : _genericRewards(genericRewards), _scheduleCloudSave(std::move(scheduleCloudSave)), _playRewards(playRewards)
{
}

bool StorePurchaseDispatcher::Purchase(IAPProductID id, const std::string& transactionId)
{
    const bool granted = Grant(id, transactionId);
    // On the router's paths an order that was paid earlier also counts as granted, so its
    // redelivery asks for the cloud save again.
    if (granted && _scheduleCloudSave)
        Guarded("[Store] Cloud save request failed after durable grant", _scheduleCloudSave, LogLevel::Warning);
    return granted;
}

void StorePurchaseDispatcher::Restore(IAPProductID id)
{
    // A feature product has its catalog rewards disabled, so for a permanent one the router would
    // only log an error and restore nothing.
    if (!_genericRewards.IsFeatureProduct(id))
        _genericRewards.Restore(id);
}

bool StorePurchaseDispatcher::IsTransactionProcessed(const std::string& transactionId)
{
    return _genericRewards.IsTransactionProcessed(transactionId) ||
           (_playRewards && _playRewards->IsTransactionProcessed(transactionId));
}

bool StorePurchaseDispatcher::IsRewardProduct(IAPProductID id)
{
    return _playRewards && _playRewards->IsRewardProduct(id);
}

bool StorePurchaseDispatcher::Grant(IAPProductID id, const std::string& transactionId)
{
    // The play rewards are asked first: a product that they claim does not reach the router, even
    // if the catalog lists it.
    if (IsRewardProduct(id))
        return _playRewards->Grant(id, transactionId);
    if (_genericRewards.IsFeatureProduct(id))
        return GrantFeatureProduct(id, transactionId);
    return _genericRewards.Purchase(id, transactionId);
}

bool StorePurchaseDispatcher::GrantFeatureProduct(IAPProductID id, const std::string& transactionId)
{
    const StoreRewardRouter::FeatureGrant grant = _genericRewards.PurchaseFeatureProduct(id, transactionId);
    // AlreadyGranted raises no event but still returns true below, so a repeated order is
    // confirmed without telling the listeners twice.
    if (grant == StoreRewardRouter::FeatureGrant::Granted)
    {
        const auto notify = [&] { SpecialGranted.Raise(id); };
        Guarded("[Store] A feature product's listeners failed after its durable grant", notify, LogLevel::Warning);
    }
    return grant != StoreRewardRouter::FeatureGrant::Refused;
}
} // namespace Pourwell::Store
