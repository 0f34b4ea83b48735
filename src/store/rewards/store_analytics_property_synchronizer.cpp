/*
 * Refreshes the analytics properties whenever the router or the dispatcher reports a grant or a
 * restore, provided the player counts as paying at that moment.
 */
#include "store/rewards/store_analytics_property_synchronizer.h"

#include "base/log.h"

namespace Pourwell::Store
{
StoreAnalyticsPropertySynchronizer::StoreAnalyticsPropertySynchronizer(StoreRewardRouter& router,
                                                                       std::function<bool()> isPayingUser,
                                                                       std::function<void()> refresh,
                                                                       StorePurchaseDispatcher* dispatcher)
    : _isPayingUser(std::move(isPayingUser)), _refresh(std::move(refresh))
{
    router.Granted.Add(this, &StoreAnalyticsPropertySynchronizer::OnOwnershipChanged);
    router.Restored.Add(this, &StoreAnalyticsPropertySynchronizer::OnOwnershipChanged);
    // The dispatcher may be null; only the router's two events are followed then.
    if (dispatcher)
        dispatcher->SpecialGranted.Add(this, &StoreAnalyticsPropertySynchronizer::OnOwnershipChanged);
}

void StoreAnalyticsPropertySynchronizer::OnOwnershipChanged()
{
    const auto refresh = [this] {
        if (_isPayingUser())
            _refresh();
    };
    // The guard covers the paying check as well as the refresh, so a failure in either is logged
    // and does not disturb the grant that raised the event.
    Guarded("[Analytics] Paying-user property refresh failed", refresh, LogLevel::Warning);
}
} // namespace Pourwell::Store
