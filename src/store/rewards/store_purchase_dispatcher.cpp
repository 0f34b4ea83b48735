#include "store/rewards/store_purchase_dispatcher.h"

#include "base/log.h"

namespace Pourwell::Store
{
namespace
{
bool CarriesGenericReward(const StoreProductEntry& entry)
{
    return entry.RewardEnabled || entry.GrantsAdsRemove || !entry.ToReward().IsEmpty();
}
} // namespace

StorePurchaseDispatcher::StorePurchaseDispatcher(const StoreCatalogSO& catalog, StoreRewardRouter& genericRewards,
                                                 ISeasonPassPurchaseGateway& seasonPass,
                                                 std::function<void()> scheduleCloudSave,
                                                 IPlayRewardGateway* playRewards)
    : _catalog(catalog), _genericRewards(genericRewards), _seasonPass(seasonPass),
      _scheduleCloudSave(std::move(scheduleCloudSave)), _playRewards(playRewards)
{
}

bool StorePurchaseDispatcher::Purchase(IAPProductID id, const std::string& transactionId)
{
    const bool granted = Grant(id, transactionId);
    if (granted && _scheduleCloudSave)
        Guarded("[Store] Cloud save request failed after durable grant", _scheduleCloudSave, LogLevel::Warning);
    return granted;
}

void StorePurchaseDispatcher::Restore(IAPProductID id)
{
    if (id != IAPProductID::ktl_diru_pass)
        _genericRewards.Restore(id);
}

bool StorePurchaseDispatcher::IsTransactionProcessed(const std::string& transactionId)
{
    return _seasonPass.IsTransactionProcessed(transactionId) || _genericRewards.IsTransactionProcessed(transactionId) ||
           (_playRewards && _playRewards->IsTransactionProcessed(transactionId));
}

bool StorePurchaseDispatcher::IsRewardProduct(IAPProductID id)
{
    return _playRewards && _playRewards->IsRewardProduct(id);
}

bool StorePurchaseDispatcher::Grant(IAPProductID id, const std::string& transactionId)
{
    if (IsRewardProduct(id))
        return _playRewards->Grant(id, transactionId);
    if (id == IAPProductID::ktl_diru_pass)
        return GrantSeasonPass(transactionId);
    return _genericRewards.Purchase(id, transactionId);
}

bool StorePurchaseDispatcher::GrantSeasonPass(const std::string& transactionId)
{
    const StoreProductEntry* entry = _catalog.Find(IAPProductID::ktl_diru_pass);
    if (!entry || CarriesGenericReward(*entry))
        return false;
    const bool wasProcessed = _seasonPass.IsTransactionProcessed(transactionId);
    if (!_seasonPass.TryGrantPurchase(transactionId))
        return false;

    _seasonPass.SyncProfileRewards();
    if (!wasProcessed)
    {
        const auto notify = [this] { SpecialGranted.Raise(IAPProductID::ktl_diru_pass); };
        Guarded("[Analytics] Season Pass state refresh failed after durable grant", notify, LogLevel::Warning);
    }
    return true;
}
} // namespace Pourwell::Store
