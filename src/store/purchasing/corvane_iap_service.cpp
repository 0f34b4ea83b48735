#include "store/purchasing/corvane_iap_service.h"

#include "app/application_event_system.h"
#include "base/log.h"
#include "engine/system/application.h"
#include "store/store_hooks.h"

namespace Pourwell::Store
{
CorvaneIapService::CorvaneIapService(IAPManager& manager, IapAnalyticsCoordinator analytics)
    : _manager(manager), _analytics(std::move(analytics))
{
    manager.OnCompleteEvent.Add(this, &CorvaneIapService::OnComplete);
    manager.OnFailedEvent.Add(this, &CorvaneIapService::OnFailed);
    manager.OnDeferredEvent.Add(this, &CorvaneIapService::OnDeferred);
    manager.OnPurchaseConfirmedEvent.Add(this, &CorvaneIapService::OnConfirmed);
    manager.OnDefinitiveFailureEvent.Add(this, &CorvaneIapService::OnDefinitiveFailure);
    manager.AnalyticsPurchaseCompleted.Add(this, &CorvaneIapService::OnAnalyticsCompleted);
    manager.AnalyticsPurchaseFailed.Add(this, &CorvaneIapService::OnAnalyticsFailed);
    manager.OnPurchasesFetchSettledEvent.Add(this, &CorvaneIapService::OnFetchSettled);
    Application::FocusChanged().Add(this, &CorvaneIapService::OnFocusChanged);
    ApplicationEventSystem::OnAppStateForeground.Add(this, &CorvaneIapService::Refetch);
    StoreHooks::Get().loadingOverlayGaveUp.Add(this, &CorvaneIapService::OnLoadingOverlayGaveUp);
}

bool CorvaneIapService::IsReady() const
{
    return _manager && _manager->IsInitialized();
}

std::string CorvaneIapService::GetPrice(IAPProductID id) const
{
    const Product* product = IsReady() ? _manager->GetProduct(id) : nullptr;
    return product && product->Metadata ? product->Metadata->LocalizedPriceText : std::string();
}

bool CorvaneIapService::CanPurchase(IAPProductID id) const
{
    const Product* product = !IsBusy() && IsReady() ? _manager->GetProduct(id) : nullptr;
    if (!product || !product->Metadata || !product->AvailableToPurchase || _manager->IsFetchInFlight())
        return false;
    return !IsWaitingForItsPayment(id) && _intent.CanPrepare(id);
}

bool CorvaneIapService::IsWaitingForItsPayment(IAPProductID id) const
{
    // The platform takes no second order of a product while a payment for it may still go through, whatever the
    // product: a one-time product, one that a feature holds back (the season pass), or a ladder's paid cell.
    return IsReady() && _manager->HasOpenOrder(id);
}

bool CorvaneIapService::Buy(IAPProductID id, ShopLocation location)
{
    if (!CanPurchase(id) || !_intent.TryPrepare(id))
        return false;
    _activeProduct = id;
    _activeLocation = location;
    const bool handedOff = Guarded("[IAP] Purchase request failed before store handoff", [&] {
        StoreHooks::Get().openLoadingOverlay();
        _manager->BuyProduct(id);
    });
    if (!handedOff)
    {
        EndPurchase();
        OnDefinitiveFailure(id);
    }
    return handedOff;
}

void CorvaneIapService::RestorePurchases()
{
    _restore = PurchaseRestore::Running;
    if (_manager)
        _manager->IAPRestore();
    // A fetch already under way answers for this restore too; one that settled at once has set the outcome.
    const bool asked = _manager && _manager->IsInitialized() && _manager->IsFetchInFlight();
    if (_restore == PurchaseRestore::Running && !asked)
        _restore = PurchaseRestore::Failed;
}

PurchaseRestore CorvaneIapService::RestoreState()
{
    // A fetch that timed out without a callback never settles.
    if (_restore == PurchaseRestore::Running && (!_manager || !_manager->IsFetchInFlight()))
        _restore = PurchaseRestore::Failed;
    return _restore;
}

void CorvaneIapService::Dispose()
{
    if (IsBusy())
        EndPurchase();
    const Ref<IAPManager> manager = std::exchange(_manager, {});
    if (!manager)
        return;
    for (EventBase* event : std::initializer_list<EventBase*>{
             &manager->OnCompleteEvent, &manager->OnFailedEvent, &manager->OnDeferredEvent,
             &manager->OnPurchaseConfirmedEvent, &manager->OnDefinitiveFailureEvent,
             &manager->AnalyticsPurchaseCompleted, &manager->AnalyticsPurchaseFailed,
             &manager->OnPurchasesFetchSettledEvent, &Application::FocusChanged(),
             &ApplicationEventSystem::OnAppStateForeground, &StoreHooks::Get().loadingOverlayGaveUp})
        event->Remove(this);
    manager->BindRewardRouter({});
}

void CorvaneIapService::EndPurchase()
{
    _activeProduct.reset();
    StoreHooks::Get().closeLoadingOverlay();
}

void CorvaneIapService::OnComplete()
{
    EndPurchase();
    PurchaseCompleted.RaiseGuarded();
}

void CorvaneIapService::OnFailed()
{
    EndPurchase();
    PurchaseFailed.RaiseGuarded();
}

void CorvaneIapService::OnDeferred()
{
    EndPurchase();
    PurchaseDeferred.RaiseGuarded();
}

void CorvaneIapService::OnConfirmed()
{
    // The purchase completed frames ago, while its order was still open: the product is only now for sale again.
    AvailabilityChanged.RaiseGuarded();
}

void CorvaneIapService::OnDefinitiveFailure(IAPProductID id)
{
    _intent.HandleDefinitiveFailure(id);
}

void CorvaneIapService::OnAnalyticsCompleted(const IapPurchaseInfo& info)
{
    const bool isOpenPurchase = _activeProduct && EnumName(*_activeProduct) == info.ProductId;
    _analytics.Complete(info, isOpenPurchase ? _activeLocation : ShopLocation::Unknown);
}

void CorvaneIapService::OnAnalyticsFailed(const IapPurchaseFailureInfo& info)
{
    _analytics.Fail(info);
}

void CorvaneIapService::OnFetchSettled()
{
    // A kill between preparing and paying would otherwise leave a product such as the pass pending, and unbuyable,
    // for good.
    for (const IAPProductID id : PurchaseIntentCoordinator::ProductsWithIntent())
    {
        if (!IsBusy() && _manager->IsKnownToHaveNoOrder(id))
            OnDefinitiveFailure(id);
    }
    if (_restore == PurchaseRestore::Running)
        _restore = _manager->LastFetchSucceeded() ? PurchaseRestore::Restored : PurchaseRestore::Failed;
    AvailabilityChanged.RaiseGuarded();
}

void CorvaneIapService::OnLoadingOverlayGaveUp()
{
    // The purchase stays with the platform: its result, whenever it comes, completes it through the client's events.
    if (!IsBusy())
        return;
    _activeProduct.reset();
    if (_manager)
        _manager->StopWaitingForPurchase();
    AvailabilityChanged.RaiseGuarded();
}

void CorvaneIapService::OnFocusChanged(bool hasFocus)
{
    if (hasFocus)
        Refetch();
}

void CorvaneIapService::Refetch()
{
    const auto refetch = [this] {
        if (_manager && _manager->RefetchPurchases())
            AvailabilityChanged.Raise();
    };
    Guarded("[IAP] Refetch on foreground failed", refetch, LogLevel::Warning);
}
} // namespace Pourwell::Store
