#pragma once

#include "store/iap_service.h"
#include "store/store_catalog.h"

// What every screen that sells something does in the same way.
namespace Pourwell::Store
{
/// The level that the store's events are about; nothing while analytics are suppressed. Throws InvalidOperationError
/// before either has been decided.
std::optional<int> ResolveStoreAnalyticsLevel();
/// Throws RangeError for the season pass, which only its own popup sells.
Analytics::StoreSectionId ToAnalyticsSection(StoreSection section);
/// Throws InvalidOperationError for a product that the catalog lacks.
Analytics::StoreSectionId AnalyticsSectionOf(const StoreCatalogSO& catalog, IAPProductID id);
/// It has a price, is for sale, and no other purchase is open.
bool IsBuyable(const IIapService& iap, IAPProductID id);
/// What a buy button says: the price, or that a payment left for later is awaited, which is why it cannot be tapped.
std::string BuyButtonText(const IIapService& iap, IAPProductID id);
/// The events after which prices and buy buttons need a refresh.
std::array<Event<>*, 4> ChangesOf(IIapService& iap);
} // namespace Pourwell::Store
