#pragma once

#include "analytics/analytics_types.h"
#include "base/event.h"
#include "store/iap_product_id.h"

namespace Pourwell::Store
{
using Analytics::ShopLocation;

/// Where the restore of purchases that the player last asked for stands.
enum class PurchaseRestore
{
    None,
    Running,
    Restored,
    Failed,
};

/// What every store button and offer popup buys through. It only reports outcomes: StoreRewardRouter grants.
class IIapService
{
public:
    virtual ~IIapService() = default;

    virtual bool IsReady() const = 0;
    /// A purchase is open.
    virtual bool IsBusy() const = 0;
    /// The localised price, or the empty text.
    virtual std::string GetPrice(IAPProductID id) const = 0;
    virtual bool CanPurchase(IAPProductID id) const = 0;
    /// A product whose payment was left for later: it is not ordered again until that payment ends.
    virtual bool IsWaitingForItsPayment(IAPProductID id) const = 0;
    /// True when the purchase was handed over; one of the first three events then ends it.
    virtual bool Buy(IAPProductID id, ShopLocation location) = 0;
    /// Asks the platform for the player's earlier purchases; RestoreState follows it.
    virtual void RestorePurchases() = 0;
    /// Failed also when the store could not be asked, or never answered.
    virtual PurchaseRestore RestoreState() = 0;

    Event<> PurchaseCompleted;
    Event<> PurchaseFailed;
    Event<> PurchaseDeferred;
    Event<> AvailabilityChanged;
};
} // namespace Pourwell::Store
