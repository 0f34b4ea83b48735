#pragma once

#include "base/log.h"
#include "engine/scene/component.h"
#include "store/iap_product_payments.h"
#include "store/purchasing/iap_reports.h"
#include "store/purchasing/outstanding_requests.h"

#include <map>
#include <set>

namespace Pourwell::Store
{
/// Lets something happen at most once in so many seconds.
class PurchaseRefetchCooldown
{
public:
    explicit PurchaseRefetchCooldown(double seconds) : _seconds(seconds) {}

    bool TryEnter(double now);

private:
    double _seconds;
    std::optional<double> _last;
};

/// The game's only client of the platform's purchasing service. It knows nothing of what a product gives: it passes
/// each paid order to the store, and confirms it only once the store has saved the goods. An unconfirmed order comes
/// again with the next fetch of purchases.
class IAPManager final : public Component
{
public:
    static constexpr const char* Environment = "production";
    static constexpr double FetchPurchasesTimeoutSeconds = 15.0;
    static constexpr double RefetchCooldownSeconds = 30.0;
    static constexpr const char* PendingFailurePrefix = "pending:";

    /// Any may be empty.
    struct StoreCallbacks
    {
        IAPProductPayments::PurchaseCallback purchase;
        IAPProductPayments::RestoreCallback restore;
        std::function<bool(const std::string& transactionId)> isTransactionProcessed;
        std::function<bool()> isPayingUser;
        std::function<bool(IAPProductID id)> isRewardProduct;
    };

    /// The connection that all managers share. The host installs it before the boot; without one nothing is for sale.
    static void SetStoreController(std::shared_ptr<IStoreController> controller);
    static IStoreController* StoreController();
    static void ResetStaticState() { SetStoreController(nullptr); }

    /// The next connection captures purchase and restore.
    void BindRewardRouter(StoreCallbacks callbacks) { _store = std::move(callbacks); }
    /// Ends when the products are known. It never fails: errors are logged.
    Task<> Initialized();
    /// True once the first fetch of purchases has settled.
    bool IsInitialized() const { return StoreController() && _isReady; }
    const Product* GetProduct(IAPProductID id) const;
    /// Every outcome, a refusal too, comes through the events.
    void BuyProduct(IAPProductID id);
    /// The game stops waiting for the purchase in progress. Its order, should it come, is still granted and completed.
    void StopWaitingForPurchase();
    void IAPRestore();
    /// Looks for purchases made outside the app. True when a fetch began.
    bool RefetchPurchases();
    bool IsFetchInFlight();
    bool LastFetchSucceeded() const { return _lastFetchSucceeded; }
    /// True only when the last fetch of purchases succeeded and left no payment for the product to come.
    bool IsKnownToHaveNoOrder(IAPProductID id) const;
    /// Whether the platform holds a payment for the product that is deferred, or made and not yet confirmed.
    bool HasOpenOrder(IAPProductID id) const;

    Event<> OnCompleteEvent;
    Event<> OnFailedEvent;
    Event<> OnDeferredEvent;
    /// When the platform has taken the confirmation of an order, which is then no longer open.
    Event<> OnPurchaseConfirmedEvent;
    /// Before OnFailedEvent, when no order for that purchase will ever come.
    Event<IAPProductID> OnDefinitiveFailureEvent;
    Event<> OnPurchasesFetchFailedEvent;
    Event<> OnPurchasesFetchSettledEvent;
    Event<const IapPurchaseInfo&> AnalyticsPurchaseCompleted;
    Event<const IapPurchaseFailureInfo&> AnalyticsPurchaseFailed;

private:
    struct PendingFailure
    {
        std::string code;
        std::string message;
    };

    // The connection: iap_manager.cpp.
    Task<> ConnectAsync();
    void SubscribeStoreCallbacks();
    void OnStoreConnected();
    void OnStoreDisconnected(const std::string& message);
    void OnProductsFetched();
    void OnProductsFetchFailed(const std::string& description);
    void FetchPurchases();
    void OnPurchasesFetched();
    void OnPurchasesFetchFailed(PurchaseFetchFailureReason reason, const std::string& message);

    // Orders: iap_manager_orders.cpp.
    bool TryHandOff(IAPProductID id);
    void OnPurchasePending(const Order& order);
    void OnPurchaseConfirmed(const Order& order);
    void OnPurchaseFailed(const Order& order, PurchaseFailureReason reason);
    void OnPurchaseDeferred();
    bool IsRewardOrder(const Order& order) const;
    std::optional<PendingFailure> CheckOrder(const Order& order) const;
    std::optional<PendingFailure> Fulfil(const Order& order, bool isPaid);
    /// Whether it is the player's first payment; nothing when this order is not to be reported.
    std::optional<bool> CaptureIsFirstPay(const std::string& transactionId) const;
    void FailPending(const Order& order, const PendingFailure& failure, bool isPaid);
    /// A failure that the player chose, a cancel, is logged as information; any other as an error.
    void OnFailedIAPEvent(const Product* product, std::string_view message, std::optional<IAPProductID> definitiveFor,
                          LogLevel level = LogLevel::Error);
    void NotifyAnalyticsPurchaseCompleted(const Product& product, const std::string& transactionId, bool isFirstPay);
    void NotifyAnalyticsPurchaseFailed(const std::string& productId, const std::string& failReason);

    StoreCallbacks _store;
    std::map<IAPProductID, IAPDef> _definitions;
    CompletionSource<> _iapInitTcs;
    OutstandingRequests _outstandingRequests;
    /// The transactions of this run that have completed, so that each reaches the purchase flow once.
    std::set<std::string> _completedTransactions;
    PurchaseRefetchCooldown _refetchCooldown{RefetchCooldownSeconds};
    bool _isReady = false;
    bool _lastFetchSucceeded = false;
    bool _isFetchingPurchases = false;
    double _fetchPurchasesStartedAt = 0.0;
};
} // namespace Pourwell::Store
