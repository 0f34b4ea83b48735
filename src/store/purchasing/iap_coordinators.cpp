/*
 * Carries purchase results to the payment events, and puts questions about a product to the
 * handlers that features have registered. The analytics half calls functions fixed at
 * construction, by default the game's payment events and the sale bonus lookup. The intent half
 * keeps no state: each call walks the registered handlers again, so whatever is pending for a
 * product is held by the handlers themselves.
 */
#include "store/purchasing/iap_coordinators.h"

#include "app/feature/feature_registry.h"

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
    // Text that names no product, or a product missing from the catalog, gives a bonus of 0
    // instead of an error.
    const std::optional<IAPProductID> id = ParseEnum<IAPProductID>(productId);
    const StoreProductEntry* entry = id ? StoreRuntime::Catalog().Find(*id) : nullptr;
    return entry ? BlackFridayRuntime::BonusGold(*id, entry->Gold) : 0;
}

void IapAnalyticsCoordinator::Complete(const IapPurchaseInfo& info, Analytics::ShopLocation shopLocation) const
{
    // The bonus lookup may be empty and then counts as 0, but the success callback is called
    // unchecked, so it must be set.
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

namespace
{
bool Owns(const PurchaseHandler& handler, IAPProductID id)
{
    return handler.owns && handler.owns(id);
}
} // namespace

bool PurchaseIntentCoordinator::CanPrepare(IAPProductID id) const
{
    return std::ranges::all_of(FeatureRegistry::PurchaseHandlers(), [id](const PurchaseHandler& handler) {
        // A handler blocks only if it can answer, owns the product and says no. With no such
        // handler the result is true.
        return !handler.canPrepare || !Owns(handler, id) || handler.canPrepare(id);
    });
}

bool PurchaseIntentCoordinator::TryPrepare(IAPProductID id)
{
    for (const PurchaseHandler& handler : FeatureRegistry::PurchaseHandlers())
    {
        // The first refusal ends the walk, so handlers later in the registry are not asked.
        if (handler.prepare && Owns(handler, id) && !handler.prepare(id))
            return false;
    }
    return true;
}

void PurchaseIntentCoordinator::HandleDefinitiveFailure(IAPProductID id)
{
    for (const PurchaseHandler& handler : FeatureRegistry::PurchaseHandlers())
    {
        if (handler.cancel && Owns(handler, id))
            handler.cancel(id);
    }
}

std::vector<IAPProductID> PurchaseIntentCoordinator::ProductsWithIntent()
{
    std::vector<IAPProductID> products;
    for (const IAPProductID id : EnumValues<IAPProductID>())
    {
        if (HoldsBackWhileOpen(id))
            products.push_back(id);
    }
    return products;
}

bool PurchaseIntentCoordinator::HoldsBackWhileOpen(IAPProductID id)
{
    // Having a cancel callback is what marks an owner here; a handler that owns the product but
    // can only prepare it does not count.
    return std::ranges::any_of(FeatureRegistry::PurchaseHandlers(),
                               [id](const PurchaseHandler& handler) { return handler.cancel && Owns(handler, id); });
}
} // namespace Pourwell::Store
