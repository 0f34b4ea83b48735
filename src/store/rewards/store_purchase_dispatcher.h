#pragma once

#include "store/rewards/store_reward_router.h"

namespace Pourwell::Store
{
/// Sends each paid order to the feature that grants it. Its collaborators must outlive it.
class StorePurchaseDispatcher
{
public:
    StorePurchaseDispatcher(const StoreCatalogSO& catalog, StoreRewardRouter& genericRewards,
                            ISeasonPassPurchaseGateway& seasonPass, std::function<void()> scheduleCloudSave = {},
                            IPlayRewardGateway* playRewards = nullptr);

    bool Purchase(IAPProductID id, const std::string& transactionId);
    void Restore(IAPProductID id);
    /// In any of the three journals.
    bool IsTransactionProcessed(const std::string& transactionId);
    bool IsRewardProduct(IAPProductID id);

    /// After a new grant of the season pass.
    Event<IAPProductID> SpecialGranted;

private:
    bool Grant(IAPProductID id, const std::string& transactionId);
    bool GrantSeasonPass(const std::string& transactionId);

    const StoreCatalogSO& _catalog;
    StoreRewardRouter& _genericRewards;
    ISeasonPassPurchaseGateway& _seasonPass;
    std::function<void()> _scheduleCloudSave;
    IPlayRewardGateway* _playRewards;
};
} // namespace Pourwell::Store
