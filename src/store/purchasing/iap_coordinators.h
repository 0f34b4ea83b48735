#pragma once

#include "analytics/analytics_payloads.h"
#include "store/purchasing/iap_reports.h"
#include "store/rewards/store_gateways.h"

namespace Pourwell::Store
{
/// Turns the client's purchase reports into the payment events.
class IapAnalyticsCoordinator
{
public:
    using Succeeded = std::function<void(const Analytics::IapPaymentPayload&)>;
    using Failed = std::function<void(const Analytics::IapPaymentFailurePayload&)>;
    using BonusCoin = std::function<int(const std::string& productId)>;

    IapAnalyticsCoordinator();
    IapAnalyticsCoordinator(Succeeded succeeded, Failed failed, BonusCoin bonusCoin = {});

    /// The gold that a running sale adds to the product.
    static int RuntimeBonusCoin(const std::string& productId);

    void Complete(const IapPurchaseInfo& info, Analytics::ShopLocation shopLocation) const;
    void Fail(const IapPurchaseFailureInfo& info) const;

private:
    Succeeded _succeeded;
    Failed _failed;
    BonusCoin _bonusCoin;
};

/// Keeps a feature's product, such as the season pass, from being paid for twice: the feature notes what a payment is
/// for before the sheet opens. That stays pending through a deferral or a failed grant, since that order is still to
/// come; only a definitive failure clears it. Products that no feature prepares always pass.
class PurchaseIntentCoordinator
{
public:
    bool CanPrepare(IAPProductID id) const;
    bool TryPrepare(IAPProductID id);
    void HandleDefinitiveFailure(IAPProductID id);
    /// The products whose pending payment a definitive failure clears.
    static std::vector<IAPProductID> ProductsWithIntent();
    /// Whether a feature keeps the product from a second order while one is open.
    static bool HoldsBackWhileOpen(IAPProductID id);
};
} // namespace Pourwell::Store
