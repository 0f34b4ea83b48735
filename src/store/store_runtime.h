#pragma once

#include "store/diru_item_inventory.h"
#include "store/iap_service.h"
#include "store/rewards/store_reward_router.h"

namespace Pourwell::Store
{
class IAPManager;

/// The way into the store for the rest of the game. Any use builds it, or throws when its catalog is missing.
class StoreRuntime
{
public:
    static constexpr std::string_view CatalogResourcePath = "Settings/StoreCatalog";

    static void Initialize();
    static const StoreCatalogSO& Catalog();
    static IDiruItemInventoryRepository& Items();
    /// Refuses everything until BindIap.
    static IIapService& Iap();
    static StoreRewardRouter& Rewards();

    /// Call it before the client starts: orders may arrive while it connects.
    static void BindIap(IAPManager& manager);
    static void DisposeIap();
    static void ResetStatics();
};
} // namespace Pourwell::Store
