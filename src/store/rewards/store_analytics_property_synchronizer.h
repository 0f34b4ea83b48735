#pragma once

#include "base/tracked.h"
#include "store/rewards/store_purchase_dispatcher.h"

namespace Pourwell::Store
{
/// Refreshes the paying-user properties after every grant and restore, for as long as it lives.
class StoreAnalyticsPropertySynchronizer : public Tracked
{
public:
    StoreAnalyticsPropertySynchronizer(StoreRewardRouter& router, std::function<bool()> isPayingUser,
                                       std::function<void()> refresh, StorePurchaseDispatcher* dispatcher = nullptr);

private:
    void OnOwnershipChanged();

    std::function<bool()> _isPayingUser;
    std::function<void()> _refresh;
};
} // namespace Pourwell::Store
