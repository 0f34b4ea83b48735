/*
 * Takes a purchase from the player's request to a granted and confirmed order. BuyProduct raises
 * the game-wide purchase flag and hands the product to the store, whose answer comes back later as
 * a pending, failed or deferred order. A pending order is checked, then fulfilled, and its
 * confirmation follows some frames afterwards; an order that fails either step stays unconfirmed.
 * Orders can also arrive with no request from this run, so the handlers rely on the order's own
 * data and use the outstanding requests only to match answers to what was asked.
 */
#include "app/application_event_system.h"
#include "base/log.h"
#include "base/scope_exit.h"
#include "base/strings.h"
#include "engine/tasks/wait.h"
#include "store/purchasing/iap_manager.h"

namespace Pourwell::Store
{
namespace
{
std::optional<IAPProductID> IdOf(const Product* product)
{
    return product ? ParseEnum<IAPProductID>(product->Id) : std::nullopt;
}

std::string NameOf(const Product* product)
{
    return product ? product->Id : "Unknown";
}

/// Out of the frames that grant the order and show what it gave (the showcase may open in the frame after the grant),
/// as a store confirms over its network. The server's log of a paid order is written first, and each of the two writes
/// has a frame of its own: a game that ends before the confirmation is kept has the order delivered again at its next
/// start, granted once by the journal, and logged then.
Task<> ConfirmFromTheNextFrameAsync(Order order, bool isPaid)
{
    // The order is held by value, because the caller does not wait and its reference may be gone
    // after the first frame.
    co_await Wait::NextFrame();
    co_await Wait::NextFrame();
    if (isPaid)
    {
        IAPFunction::ServerLogger(order);
        co_await Wait::NextFrame();
    }
    // Looked up only now, since the shared controller may have been replaced or removed during the
    // waits. Without one the order stays unconfirmed.
    if (IStoreController* controller = IAPManager::StoreController())
        Guarded("[IAP] Purchase confirmation failed", [&] { controller->Confirm(order); });
}
} // namespace

void IAPManager::BuyProduct(IAPProductID id)
{
    // Raised before the hand-off, so that an answer given during the call can lower it again.
    ApplicationEventSystem::SetIsDoingIAP(true);
    // Nothing reached the store, so no order can follow: the product is passed as a definitive
    // failure, which lets its feature clear the pending payment.
    if (!TryHandOff(id))
        OnFailedIAPEvent(nullptr, {}, id);
}

void IAPManager::StopWaitingForPurchase()
{
    if (!ApplicationEventSystem::IsDoingIAP())
        return;
    // The request stays outstanding, as a deferred one does, for its result to find.
    ApplicationEventSystem::SetIsDoingIAP(false);
    Log::Warning("[IAP] No result for the purchase in progress; no longer waiting for it");
}

bool IAPManager::TryHandOff(IAPProductID id)
{
    if (!IsInitialized() || IsFetchInFlight())
    {
        Log::Error(IsInitialized() ? "[IAP] Purchases fetch in progress" : "[IAP] Initialized Fail");
        return false;
    }
    const Product* product = GetProduct(id);
    if (!product || !product->AvailableToPurchase)
    {
        Log::Error("[IAP] Cannot BuyProduct");
        return false;
    }

    // Noted before the call, so that a result raised from inside Purchase already finds its
    // request.
    _outstandingRequests.BeginHandOff(EnumName(id));
    const bool handedOff = Guarded("[IAP] BuyProduct Fail", [&] { StoreController()->Purchase(*product); });
    _outstandingRequests.EndHandOff();
    // The call threw, so no result will come to take this request away. Left in place, it would
    // hold back each later refetch.
    if (!handedOff)
        _outstandingRequests.RemoveNewest(EnumName(id));
    return handedOff;
}

void IAPManager::OnPurchasePending(const Order& order)
{
    // Decided before the checks, as a failed order needs it too. An order for an unknown product
    // counts as paid.
    const bool isPaid = !IsRewardOrder(order);
    if (order.Info && isPaid)
        IAPFunction::SDKLogger(order);

    // Fulfil reads the order info and the first cart entry without testing them, so it may run
    // only after CheckOrder finds nothing wrong.
    std::optional<PendingFailure> failure = CheckOrder(order);
    if (!failure)
        failure = Fulfil(order, isPaid);
    if (failure)
    {
        FailPending(order, *failure, isPaid);
        return;
    }

    // Recorded only after fulfilment, so an order that failed can still complete when it comes
    // again. If "T1" arrives twice, both go through Fulfil and are sent for confirmation, but the
    // second insert finds it present and raises no second completion.
    if (!_completedTransactions.insert(order.Info->TransactionId).second)
    {
        // The platform had not yet taken the confirmation when it delivered the order again. The purchase it belongs
        // to has had its answer, and one that is open now is another's.
        Log::Info("[IAP] Purchase delivered again: {0}", NameOf(order.FirstProduct()));
        return;
    }
    // Whenever it lands, during a fetch too: a deferred payment's request would otherwise hold back every refetch.
    _outstandingRequests.RemoveOldest(order.FirstProduct()->Id);
    ApplicationEventSystem::SetIsDoingIAP(false);
    Log::Info("[IAP] Purchase Complete: {0}", NameOf(order.FirstProduct()));
    OnCompleteEvent.RaiseGuarded();
}

void IAPManager::OnPurchaseConfirmed(const Order& order)
{
    Log::Info("[IAP] Purchase Confirmed: {0}", NameOf(order.FirstProduct()));
    OnPurchaseConfirmedEvent.RaiseGuarded();
}

void IAPManager::OnPurchaseFailed(const Order& order, PurchaseFailureReason reason)
{
    ApplicationEventSystem::SetIsDoingIAP(false);
    const Product* product = order.FirstProduct();
    // The name taken from the requests, not the one on the order, goes into the report and the
    // definitive failure. When no request matches, neither is sent, though OnFailedEvent still is.
    const std::optional<std::string> requested =
        _outstandingRequests.TakeFailed(IdOf(product) ? std::optional(product->Id) : std::nullopt);
    if (requested)
        NotifyAnalyticsPurchaseFailed(*requested, EnumName(reason));
    // A cancel is the player's choice and no error.
    const LogLevel level = reason == PurchaseFailureReason::UserCancelled ? LogLevel::Info : LogLevel::Error;
    OnFailedIAPEvent(product, EnumName(reason), requested ? ParseEnum<IAPProductID>(*requested) : std::nullopt, level);

    // The store says the product is already owned, so a fetch brings its order or its ownership
    // back. One already in flight will do that by itself.
    if (reason == PurchaseFailureReason::DuplicateTransaction && !IsFetchInFlight())
    {
        Log::Warning("[IAP] Already owned: {0} - refetching purchases to restore", NameOf(product));
        FetchPurchases();
    }
}

void IAPManager::OnPurchaseDeferred()
{
    // The request is deliberately left outstanding: the payment may still be made, and until then
    // IsKnownToHaveNoOrder is false for the product.
    ApplicationEventSystem::SetIsDoingIAP(false);
    Log::Info("[IAP] Purchase Deferred");
    OnDeferredEvent.RaiseGuarded();
}

bool IAPManager::IsRewardOrder(const Order& order) const
{
    const std::optional<IAPProductID> id = IdOf(order.FirstProduct());
    if (!id)
        return false;
    bool isReward = HasRewardSkuPrefix(*id);
    // The store is asked only when the prefix does not settle it. If the check throws, the order
    // is treated as paid.
    if (!isReward && _store.isRewardProduct)
        Guarded(
            "[IAP] Reward product check failed", [&] { isReward = _store.isRewardProduct(*id); }, LogLevel::Warning);
    return isReward;
}

std::optional<IAPManager::PendingFailure> IAPManager::CheckOrder(const Order& order) const
{
    const std::optional<IAPProductID> id = IdOf(order.FirstProduct());
    // The order of the checks matters: the info must exist before its transaction id is read. A
    // cart of two stops at "Expected one product, received 2".
    if (!order.Info)
        return PendingFailure{"missing_order_info", "Missing order info"};
    if (order.Cart.size() != 1)
        return PendingFailure{"unexpected_cart", Format("Expected one product, received {0}", order.Cart.size())};
    if (IsBlank(order.Info->TransactionId))
        return PendingFailure{"missing_transaction_id", "Missing transaction id"};
    if (!id)
        return PendingFailure{"unknown_product", "Unknown product id"};
    if (!_definitions.contains(*id))
        return PendingFailure{"no_purchase_event", "No purchase event"};
    return std::nullopt;
}

std::optional<IAPManager::PendingFailure> IAPManager::Fulfil(const Order& order, bool isPaid)
{
    const Product& product = order.Cart.front();
    const std::string& transactionId = order.Info->TransactionId;
    // Read before the grant, which may itself mark the transaction as processed and the player as
    // paying.
    const std::optional<bool> isFirstPay = isPaid ? CaptureIsFirstPay(transactionId) : std::nullopt;
    try
    {
        // Returning before the confirmation leaves the order open, to be delivered again.
        if (!_definitions.at(*IdOf(&product)).Purchase(transactionId))
            return PendingFailure{"fulfillment_failed", "Reward fulfillment failed"};
        // Started without being awaited: it runs up to its first frame wait and then returns here.
        ConfirmFromTheNextFrameAsync(order, isPaid);
        if (isFirstPay)
            NotifyAnalyticsPurchaseCompleted(product, transactionId, *isFirstPay);
        return std::nullopt;
    }
    catch (const std::exception& error)
    {
        Log::Error("[IAP] Purchase fulfillment failed: {0}", error);
        return PendingFailure{"fulfillment_exception", error.what()};
    }
}

std::optional<bool> IAPManager::CaptureIsFirstPay(const std::string& transactionId) const
{
    std::optional<bool> isFirstPay;
    const auto capture = [&] {
        // A transaction already processed leaves the result empty, so a repeated order is not
        // reported twice. Otherwise a paying user gives false and anyone else true; a missing
        // callback counts as not processed, or as not paying.
        if (!_store.isTransactionProcessed || !_store.isTransactionProcessed(transactionId))
            isFirstPay = !_store.isPayingUser || !_store.isPayingUser();
    };
    Guarded("[Analytics] Purchase state unavailable; success report skipped", capture, LogLevel::Warning);
    return isFirstPay;
}

void IAPManager::FailPending(const Order& order, const PendingFailure& failure, bool isPaid)
{
    const Product* product = order.FirstProduct();
    const bool isOurs = IdOf(product).has_value();
    // A request that stayed would block the very refetch that delivers this order again.
    if (isOurs)
        _outstandingRequests.RemoveOldest(product->Id);
    else if (ApplicationEventSystem::IsDoingIAP())
        _outstandingRequests.RemoveNewest();

    // Not definitive, since the unconfirmed order can come again; a feature's pending payment must
    // survive until then.
    OnFailedIAPEvent(product, failure.message, std::nullopt);
    // The prefix separates these from the store's own reasons, as in "pending:unexpected_cart".
    // Reward orders and unknown products are not reported.
    if (isPaid && isOurs)
        NotifyAnalyticsPurchaseFailed(product->Id, PendingFailurePrefix + failure.code);
}

void IAPManager::OnFailedIAPEvent(const Product* product, std::string_view message,
                                  std::optional<IAPProductID> definitiveFor, LogLevel level)
{
    // Lowered before the events, so a listener that checks the flag no longer sees a purchase in
    // progress.
    ApplicationEventSystem::SetIsDoingIAP(false);
    Log::Write(level, "[IAP] Purchase Failed: {0} - {1}", NameOf(product), message.empty() ? "No message" : message);
    if (definitiveFor)
        OnDefinitiveFailureEvent.RaiseGuarded(*definitiveFor);
    OnFailedEvent.RaiseGuarded();
}

void IAPManager::NotifyAnalyticsPurchaseCompleted(const Product& product, const std::string& transactionId,
                                                  bool isFirstPay)
{
    // Missing metadata, and values that IapPurchaseInfo rejects, throw in here. The guard turns
    // that into a skipped report, so the order still counts as fulfilled.
    const auto report = [&] {
        if (!product.Metadata)
            throw InvalidOperationError("The product has no metadata.");
        const ProductMetadata& metadata = *product.Metadata;
        AnalyticsPurchaseCompleted.Raise({transactionId, product.Id, metadata.LocalizedPrice, isFirstPay,
                                          metadata.IsoCurrencyCode, metadata.LocalizedTitle});
    };
    Guarded("[Analytics] Purchase success report skipped", report, LogLevel::Warning);
}

void IAPManager::NotifyAnalyticsPurchaseFailed(const std::string& productId, const std::string& failReason)
{
    const auto report = [&] { AnalyticsPurchaseFailed.Raise({productId, failReason}); };
    Guarded("[Analytics] Purchase failure report skipped", report, LogLevel::Warning);
}
} // namespace Pourwell::Store
