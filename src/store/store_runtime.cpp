#include "store/store_runtime.h"

#include "account/cloud/cloud_save_service.h"
#include "analytics/telemetry/telemetry_initializer.h"
#include "app/player/player_data.h"
#include "base/log.h"
#include "engine/system/resources.h"
#include "engine/tasks/wait.h"
#include "events/common/lazy_runtime.h"
#include "platform/ads/ads_manager.h"
#include "platform/segments/player_server_props.h"
#include "store/offers/black_friday_runtime.h"
#include "store/offers/season_gift_runtime.h"
#include "store/play_rewards/play_reward_runtime.h"
#include "store/purchasing/corvane_iap_service.h"
#include "store/rewards/runtime_gateways.h"
#include "store/rewards/store_analytics_property_synchronizer.h"

namespace Pourwell::Store
{
namespace
{
class UnavailableIapService final : public IIapService
{
public:
    bool IsReady() const override { return false; }
    bool IsBusy() const override { return false; }
    std::string GetPrice(IAPProductID) const override { return {}; }
    bool CanPurchase(IAPProductID) const override { return false; }
    bool IsWaitingForItsPayment(IAPProductID) const override { return false; }
    bool Buy(IAPProductID, ShopLocation) override { return false; }
    void RestorePurchases() override {}
    PurchaseRestore RestoreState() override { return PurchaseRestore::Failed; }
};

StoreCatalogSO LoadCatalog()
{
    PlayerData::Initialized();
    if (auto catalog = Resources::LoadSettings<StoreCatalogSO>(StoreRuntime::CatalogResourcePath))
        return std::move(*catalog);
    throw InvalidOperationError("Store catalog not found at Resources/Settings/StoreCatalog.");
}

Task<> UploadFromTheNextFrameAsync()
{
    co_await Wait::NextFrame();
    Guarded(
        "[Store] Cloud save request failed after durable grant",
        [] { Account::CloudSaveService::Instance().ScheduleUpload(); }, LogLevel::Warning);
}

/// The upload of the save, which the grant has written durably, begins in the next frame, out of the one that grants
/// and shows what was bought. A game that ends before it has its upload marked as pending by that write, and sends it
/// at its next start.
void ScheduleCloudSave()
{
    UploadFromTheNextFrameAsync();
}

/// A payment can come after the shop has closed, and a restore with the fetch of purchases on a return to the game,
/// in a stage that shows the banner: once either has removed ads, the banner and its space go at once.
void HideTheBannerOnceAdsAreRemoved()
{
    if (PlayerData::AdsRemove())
        Platform::AdsManager::ApplyBanner(false);
}

void AfterDurableGrant()
{
    HideTheBannerOnceAdsAreRemoved();
    ScheduleCloudSave();
}

void AfterRestore(IAPProductID)
{
    HideTheBannerOnceAdsAreRemoved();
}

void RefreshPayingProperties()
{
    Analytics::TelemetryInitializer::RefreshStaticProperties();
    Platform::PlayerServerProps::OnPayingStateChanged();
}

struct StoreParts
{
    StoreCatalogSO catalog = LoadCatalog();
    StoreRewardRepository repository{PlayerDataDiruItemInventoryRepository::Shared()};
    RuntimeProfileGrants profiles;
    StoreRewardRouter rewards{catalog, repository, &profiles, BlackFridayRuntime::BonusGold,
                              SeasonGiftRuntime::ResolveEntry};
    RuntimePlayRewardGateway playRewards;
    StorePurchaseDispatcher dispatcher{rewards, AfterDurableGrant, &playRewards};
    StoreAnalyticsPropertySynchronizer analyticsProperties{rewards, PlayerData::IsPayingUser, RefreshPayingProperties,
                                                           &dispatcher};
    UnavailableIapService unavailable;
    std::unique_ptr<CorvaneIapService> iap;

    StoreParts() { rewards.Restored.Add(&AfterRestore); }
};

using Runtime = LazyRuntime<StoreParts>;

/// A client keeps its callbacks across a reset of the store, so each looks the dispatcher up when it is called.
template <typename Result, typename... Parameters, typename Class>
auto ViaDispatcher(Result (Class::*member)(Parameters...))
{
    return [member](Parameters... arguments) {
        StoreParts* parts = Runtime::IfBuilt();
        return parts ? (parts->dispatcher.*member)(arguments...) : Result();
    };
}
} // namespace

void StoreRuntime::Initialize()
{
    Runtime::Get();
}

const StoreCatalogSO& StoreRuntime::Catalog()
{
    return Runtime::Get().catalog;
}

IDiruItemInventoryRepository& StoreRuntime::Items()
{
    Initialize();
    return PlayerDataDiruItemInventoryRepository::Shared();
}

IIapService& StoreRuntime::Iap()
{
    StoreParts& parts = Runtime::Get();
    if (parts.iap)
        return *parts.iap;
    return parts.unavailable;
}

StoreRewardRouter& StoreRuntime::Rewards()
{
    return Runtime::Get().rewards;
}

void StoreRuntime::BindIap(IAPManager& manager)
{
    StoreParts& parts = Runtime::Get();
    DisposeIap();
    manager.BindRewardRouter({.purchase = ViaDispatcher(&StorePurchaseDispatcher::Purchase),
                              .restore = ViaDispatcher(&StorePurchaseDispatcher::Restore),
                              .isTransactionProcessed = ViaDispatcher(&StorePurchaseDispatcher::IsTransactionProcessed),
                              .isPayingUser = PlayerData::IsPayingUser,
                              .isRewardProduct = ViaDispatcher(&StorePurchaseDispatcher::IsRewardProduct)});
    parts.iap = std::make_unique<CorvaneIapService>(manager);
}

void StoreRuntime::DisposeIap()
{
    if (const StoreParts* parts = Runtime::IfBuilt(); parts && parts->iap)
        parts->iap->Dispose();
}

void StoreRuntime::ResetStatics()
{
    DisposeIap();
    Runtime::Reset();
}
} // namespace Pourwell::Store
