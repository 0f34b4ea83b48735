/*
 * Connects to the platform's store, loads the products and keeps track of the fetch of existing
 * purchases. Initialized starts the services, subscribes the callbacks, connects and then waits;
 * the store's connection leads to the product fetch, whose result ends that wait and starts the
 * first purchase fetch. Only when that fetch settles, well or badly, does the manager become
 * ready, which is later than the end of Initialized. The fetch flag and its start time are shared
 * with the order code, which refuses to buy while a fetch runs.
 */
#include "store/purchasing/iap_manager.h"

#include "app/application_event_system.h"
#include "base/log.h"
#include "base/scope_exit.h"
#include "engine/scene/time.h"
#include "engine/system/engine_state.h"

namespace Pourwell::Store
{
bool PurchaseRefetchCooldown::TryEnter(double now)
{
    // With 30 seconds, an entry at 100 refuses one at 129 and admits one at 130. A refused try
    // leaves the stored time alone, so asking often does not prolong the wait.
    if (_last && now - *_last < _seconds)
        return false;
    _last = now;
    return true;
}

void IAPManager::SetStoreController(std::shared_ptr<IStoreController> controller)
{
    EngineState<std::shared_ptr<IStoreController>>() = std::move(controller);
}

IStoreController* IAPManager::StoreController()
{
    return EngineState<std::shared_ptr<IStoreController>>().get();
}

Task<> IAPManager::Initialized()
{
    if (!StoreController())
    {
        Log::Warning("[IAP] This device has no purchasing service.");
        co_return;
    }
    // Each call waits on a fresh source, as an earlier one may already hold a result or an error.
    _iapInitTcs = {};
    try
    {
        co_await ConnectAsync();
    }
    catch (const std::exception& error)
    {
        Log::Error("[IAP] Services initialization failed: {0}", error);
        Log::Error("Inner Exception: ");
    }
}

const Product* IAPManager::GetProduct(IAPProductID id) const
{
    return IsInitialized() ? StoreController()->GetProduct(EnumName(id)) : nullptr;
}

void IAPManager::IAPRestore()
{
    // Unlike RefetchPurchases, this neither obeys the cooldown nor minds outstanding requests.
    if (IsInitialized() && !IsFetchInFlight() && !ApplicationEventSystem::IsDoingIAP())
        FetchPurchases();
}

bool IAPManager::RefetchPurchases()
{
    const bool isIdle = IsInitialized() && !IsFetchInFlight() && !ApplicationEventSystem::IsDoingIAP() &&
                        _outstandingRequests.IsEmpty();
    // The cooldown is asked last because entering it records the time: a refetch refused for
    // another reason must not use up the 30 seconds.
    if (!isIdle || !_refetchCooldown.TryEnter(Time::RealNow()))
        return false;
    FetchPurchases();
    return true;
}

bool IAPManager::IsFetchInFlight()
{
    // This query also ends a stale fetch. One begun at 40 is in flight at 54 and given up at 55;
    // without this, a callback that never came would block purchases and fetches for good.
    if (_isFetchingPurchases && Time::RealNow() - _fetchPurchasesStartedAt >= FetchPurchasesTimeoutSeconds)
    {
        _isFetchingPurchases = false;
        Log::Error("[IAP] Purchases fetch timed out without a callback");
    }
    return _isFetchingPurchases;
}

bool IAPManager::IsKnownToHaveNoOrder(IAPProductID id) const
{
    // A purchase handed to the platform that has had no result yet may still be paid, whatever the fetch found.
    const std::string name = EnumName(id);
    return IsInitialized() && _lastFetchSucceeded && !_outstandingRequests.Contains(name) &&
           !StoreController()->HasOpenOrder(name);
}

bool IAPManager::HasOpenOrder(IAPProductID id) const
{
    return IsInitialized() && StoreController()->HasOpenOrder(EnumName(id));
}

Task<> IAPManager::ConnectAsync()
{
    co_await StoreController()->InitializeServicesAsync(Environment);
    // A manager that is already ready has been through the steps below, so it neither subscribes
    // nor connects again.
    if (IsInitialized())
        co_return;
    // Must come before connecting, since the outcome of the connection arrives through these
    // events.
    SubscribeStoreCallbacks();
    co_await StoreController()->ConnectAsync();
    // Waits for the products, not the purchases. OnProductsFetched ends it, and a failed product
    // fetch ends it with an error that Initialized logs.
    co_await _iapInitTcs.GetTask();
}

void IAPManager::SubscribeStoreCallbacks()
{
    IStoreController& store = *StoreController();
    store.Connected.Add(this, &IAPManager::OnStoreConnected);
    store.Disconnected.Add(this, &IAPManager::OnStoreDisconnected);
    store.ProductsFetched.Add(this, &IAPManager::OnProductsFetched);
    store.ProductsFetchFailed.Add(this, &IAPManager::OnProductsFetchFailed);
    store.PurchasesFetched.Add(this, &IAPManager::OnPurchasesFetched);
    store.PurchasesFetchFailed.Add(this, &IAPManager::OnPurchasesFetchFailed);
    store.PurchasePending.Add(this, &IAPManager::OnPurchasePending);
    store.PurchaseConfirmed.Add(this, &IAPManager::OnPurchaseConfirmed);
    store.PurchaseFailed.Add(this, &IAPManager::OnPurchaseFailed);
    store.PurchaseDeferred.Add(this, &IAPManager::OnPurchaseDeferred);
}

void IAPManager::OnStoreConnected()
{
    const IAPProductPayments payments(_store.purchase, _store.restore);
    std::vector<ProductDefinition> products;
    for (const IAPProductID id : EnumValues<IAPProductID>())
    {
        // The definitions take their copies of the callbacks here, and CheckOrder rejects an order
        // whose product has no definition yet.
        _definitions[id] = payments.Get(id);
        products.push_back({EnumName(id), _definitions[id].Type});
    }
    try
    {
        StoreController()->FetchProducts(products);
        Log::Info("[IAP] Initialized");
    }
    catch (const std::exception&)
    {
        // Passed to the waiting Initialized, which would otherwise never hear of it.
        _iapInitTcs.TrySetError(std::current_exception());
    }
}

void IAPManager::OnStoreDisconnected(const std::string& message)
{
    _isReady = false;
    Log::Error("[IAP] Store disconnected: {0}", message);
    if (!ApplicationEventSystem::IsDoingIAP())
        return;
    // A disconnect names no product, so the newest request is taken to be the purchase in
    // progress. The failure is not reported as definitive, which leaves a feature's pending
    // payment in place.
    _outstandingRequests.RemoveNewest();
    OnFailedIAPEvent(nullptr, message.empty() ? "Store disconnected" : message, std::nullopt);
}

void IAPManager::OnProductsFetched()
{
    // Set before the purchase fetch, so an exception from that cannot leave Initialized waiting.
    _iapInitTcs.TrySetResult();
    FetchPurchases();
}

void IAPManager::OnProductsFetchFailed(const std::string& description)
{
    Log::Error("[IAP] Products fetch failed: {0}", description);
    _iapInitTcs.TrySetError(Error("[IAP] Products fetch failed"));
}

void IAPManager::FetchPurchases()
{
    _isFetchingPurchases = true;
    _fetchPurchasesStartedAt = Time::RealNow();
    // Clears the flag only if the call below throws. Once the call returns, the flag stays up
    // until a callback or the timeout.
    ScopeExit onError([this] { _isFetchingPurchases = false; });
    StoreController()->FetchPurchases();
    onError.Dismiss();
}

void IAPManager::OnPurchasesFetched()
{
    _isReady = true;
    _lastFetchSucceeded = true;
    // Guarded so that an error in a restore cannot keep the fetch from settling below.
    Guarded("[IAP] Restoring owned products failed", [this] {
        for (const auto& [id, definition] : _definitions)
        {
            if (definition.Type == ProductType::NonConsumable && StoreController()->IsOwned(EnumName(id)))
                definition.Restore();
        }
    });
    _isFetchingPurchases = false;
    OnPurchasesFetchSettledEvent.RaiseGuarded();
}

void IAPManager::OnPurchasesFetchFailed(PurchaseFetchFailureReason reason, const std::string& message)
{
    _isFetchingPurchases = false;
    // Ready even so, which lets the player buy; IsKnownToHaveNoOrder answers false until a later
    // fetch succeeds.
    _isReady = true;
    _lastFetchSucceeded = false;
    Log::Error("[IAP] Purchases fetch failed: {0} - {1}", reason, message);
    OnPurchasesFetchFailedEvent.RaiseGuarded();
    OnPurchasesFetchSettledEvent.RaiseGuarded();
}
} // namespace Pourwell::Store
