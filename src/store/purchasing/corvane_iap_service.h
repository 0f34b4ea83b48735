#pragma once

#include "store/iap_service.h"
#include "store/purchasing/iap_coordinators.h"
#include "store/purchasing/iap_manager.h"

namespace Pourwell::Store
{
/// The purchase service over the platform's client: one purchase at a time, behind the loading overlay.
class CorvaneIapService final : public IIapService, public Tracked
{
public:
    explicit CorvaneIapService(IAPManager& manager, IapAnalyticsCoordinator analytics = {});

    bool IsReady() const override;
    bool IsBusy() const override { return _activeProduct.has_value(); }
    std::string GetPrice(IAPProductID id) const override;
    bool CanPurchase(IAPProductID id) const override;
    bool IsWaitingForItsPayment(IAPProductID id) const override;
    bool Buy(IAPProductID id, ShopLocation location) override;
    void RestorePurchases() override;
    PurchaseRestore RestoreState() override;
    /// Lets go of the client, whose store callbacks it clears.
    void Dispose();

private:
    void EndPurchase();
    void OnComplete();
    void OnFailed();
    void OnDeferred();
    void OnConfirmed();
    void OnDefinitiveFailure(IAPProductID id);
    void OnAnalyticsCompleted(const IapPurchaseInfo& info);
    void OnAnalyticsFailed(const IapPurchaseFailureInfo& info);
    void OnFetchSettled();
    void OnLoadingOverlayGaveUp();
    void OnFocusChanged(bool hasFocus);
    void Refetch();

    /// Empty once disposed.
    Ref<IAPManager> _manager;
    IapAnalyticsCoordinator _analytics;
    PurchaseIntentCoordinator _intent;
    std::optional<IAPProductID> _activeProduct;
    ShopLocation _activeLocation = ShopLocation::Unknown;
    PurchaseRestore _restore = PurchaseRestore::None;
};
} // namespace Pourwell::Store
