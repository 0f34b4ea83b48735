#pragma once

#include "store/rewards/store_reward_router.h"

namespace Pourwell::Store
{
/// Sends each paid order to the feature that grants it. Its collaborators must outlive it.
class StorePurchaseDispatcher
{
public:
    StorePurchaseDispatcher(StoreRewardRouter& genericRewards, std::function<void()> scheduleCloudSave = {},
                            IPlayRewardGateway* playRewards = nullptr);

    bool Purchase(IAPProductID id, const std::string& transactionId);
    void Restore(IAPProductID id);
    /// In the ledger, in a feature's journal from before it, or in the play rewards'.
    bool IsTransactionProcessed(const std::string& transactionId);
    bool IsRewardProduct(IAPProductID id);

    /// After a new grant of a product that a feature pays alone, such as the season pass.
    Event<IAPProductID> SpecialGranted;

private:
    bool Grant(IAPProductID id, const std::string& transactionId);
    bool GrantFeatureProduct(IAPProductID id, const std::string& transactionId);

    StoreRewardRouter& _genericRewards;
    std::function<void()> _scheduleCloudSave;
    IPlayRewardGateway* _playRewards;
};
} // namespace Pourwell::Store
