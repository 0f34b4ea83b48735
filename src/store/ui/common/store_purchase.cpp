/*
 * Holds the rules that selling screens share: which section and level an event carries, when a
 * product can be bought and what its button says. These functions keep no state; they read the
 * catalog, the purchase service and the analytics context passed in or looked up on each call.
 */
#include "store/ui/common/store_purchase.h"

#include "analytics/analytics_event_context.h"
#include "base/format.h"
#include "localization/loc.h"

namespace Pourwell::Store
{
using namespace Analytics;

std::optional<int> ResolveStoreAnalyticsLevel()
{
    if (AnalyticsEventContext::State() == AnalyticsEventContextState::Unconfigured)
        throw InvalidOperationError("Store analytics level is not configured.");
    return AnalyticsEventContext::TryGetCurrentLevel();
}

StoreSectionId ToAnalyticsSection(StoreSection section)
{
    // The cast below keeps the number, so both enumerations must agree from Starter to FailOffer;
    // values outside that range throw.
    if (section < StoreSection::Starter || section > StoreSection::FailOffer)
        throw RangeError("section");
    return static_cast<StoreSectionId>(section);
}

StoreSectionId AnalyticsSectionOf(const StoreCatalogSO& catalog, IAPProductID id)
{
    const StoreProductEntry* entry = catalog.Find(id);
    if (!entry)
        throw InvalidOperationError(Format("Store product {0} is missing from the catalog.", id));
    return ToAnalyticsSection(entry->Section);
}

bool IsBuyable(const IIapService& iap, IAPProductID id)
{
    // An empty price counts as not yet buyable, even if the service would accept the product.
    return !iap.IsBusy() && !iap.GetPrice(id).empty() && iap.CanPurchase(id);
}

std::string BuyButtonText(const IIapService& iap, IAPProductID id)
{
    return iap.IsWaitingForItsPayment(id) ? Loc::Get(LocKey::Store_AwaitingPayment) : iap.GetPrice(id);
}

std::array<Event<>*, 4> ChangesOf(IIapService& iap)
{
    return {&iap.PurchaseCompleted, &iap.PurchaseFailed, &iap.PurchaseDeferred, &iap.AvailabilityChanged};
}
} // namespace Pourwell::Store
