#include "store/purchasing/iap_coordinators.h"

#include "analytics/analytics_events.h"
#include "store/offers/black_friday_runtime.h"
#include "store/store_runtime.h"

namespace Pourwell::Store
{
IapAnalyticsCoordinator::IapAnalyticsCoordinator()
    : IapAnalyticsCoordinator(Analytics::AnalyticsEvents::PaymentSucceeded, Analytics::AnalyticsEvents::PaymentFailed,
                              RuntimeBonusCoin)
{
}

IapAnalyticsCoordinator::IapAnalyticsCoordinator(Succeeded succeeded, Failed failed, BonusCoin bonusCoin)
    : _succeeded(std::move(succeeded)), _failed(std::move(failed)), _bonusCoin(std::move(bonusCoin))
{
}

int IapAnalyticsCoordinator::RuntimeBonusCoin(const std::string& productId)
{
    const std::optional<IAPProductID> id = ParseEnum<IAPProductID>(productId);
    const StoreProductEntry* entry = id ? StoreRuntime::Catalog().Find(*id) : nullptr;
    return entry ? BlackFridayRuntime::BonusGold(*id, entry->Gold) : 0;
}

void IapAnalyticsCoordinator::Complete(const IapPurchaseInfo& info, Analytics::ShopLocation shopLocation) const
{
    _succeeded({.OrderId = info.OrderId,
                .ProductId = info.ProductId,
                .Revenue = info.Revenue,
                .IsFirstPay = info.IsFirstPay,
                .Currency = info.Currency,
                .ProductName = info.ProductName,
                .ShopLocation = shopLocation,
                .BonusCoin = _bonusCoin ? _bonusCoin(info.ProductId) : 0});
}

void IapAnalyticsCoordinator::Fail(const IapPurchaseFailureInfo& info) const
{
    _failed({.ProductId = info.ProductId, .FailReason = info.FailReason});
}

bool SeasonPassPurchaseIntentCoordinator::CanPrepare(IAPProductID id) const
{
    return id != IAPProductID::ktl_diru_pass || _gateway.CanPreparePurchase();
}

bool SeasonPassPurchaseIntentCoordinator::TryPrepare(IAPProductID id)
{
    return id != IAPProductID::ktl_diru_pass || _gateway.TryPreparePurchase();
}

void SeasonPassPurchaseIntentCoordinator::HandleDefinitiveFailure(IAPProductID id)
{
    if (id == IAPProductID::ktl_diru_pass)
        _gateway.CancelPurchase();
}
} // namespace Pourwell::Store
