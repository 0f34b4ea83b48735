/*
 * Plays the part of a payment platform with lists in memory and a ledger file. Purchase opens a
 * sheet, and a paid or deferred answer puts an order on the ledger, which is saved before the
 * order is announced. Unconfirmed orders go out through PurchasePending, after a payment or on a
 * fetch of purchases, until Confirm takes them off and records permanent products as owned. The
 * fetch and delivery coroutines read the chosen fault after their frame wait, so a change made
 * during that wait still counts.
 */
#include "store/purchasing/local_billing.h"

#include "base/files.h"
#include "base/log.h"
#include "base/uuid.h"
#include "engine/system/resources.h"
#include "engine/tasks/wait.h"

#include <algorithm>

namespace Pourwell::Store
{
namespace
{
struct Listing
{
    std::string title;
    Decimal price;

    POURWELL_JSON_FIELDS(title, price)
};

// One currency and one price format serve the whole list. The products are keyed by product id.
struct PriceList
{
    std::string currency;
    std::string priceFormat;
    std::map<std::string, Listing> products;

    POURWELL_JSON_FIELDS(currency, priceFormat, products)
};

bool IsPermanent(const std::string& productId)
{
    // An id that is no IAPProductID counts as not permanent, so confirming it never adds it to the
    // owned products.
    const std::optional<IAPProductID> id = ParseEnum<IAPProductID>(productId);
    return id && ProductTypeOf(*id) == ProductType::NonConsumable;
}

std::string NewTransactionId()
{
    return "test-" + NewCompactUuid();
}

// Needs an order with a product in its cart and with Info set, as ToOrder builds it. Faults that
// do not concern the content of an order leave it untouched.
void Damage(Order& order, BillingFault fault)
{
    if (fault == BillingFault::MissingOrderInfo)
        order.Info.reset();
    else if (fault == BillingFault::UnexpectedCart)
        order.Cart.push_back(order.Cart.front());
    else if (fault == BillingFault::MissingTransactionId)
        order.Info->TransactionId.clear();
    else if (fault == BillingFault::UnknownProduct)
        order.Cart.front().Id += "_unknown";
}
} // namespace

LocalBilling::LocalBilling(std::filesystem::path ledgerFile) : _ledgerFile(std::move(ledgerFile))
{
    // The ledger is assigned only once the whole text has been parsed, so an unreadable file
    // leaves an empty ledger and not half of one.
    if (Files::Exists(_ledgerFile))
        Guarded("[LocalBilling] The ledger is unreadable",
                [&] { _ledger = FromJsonText<Ledger>(Files::Read(_ledgerFile)); });
}

Task<> LocalBilling::InitializeServicesAsync(std::string environment)
{
    if (_fault == BillingFault::ServicesFail)
        throw Error("The " + environment + " services cannot be reached.");
    // Nothing is awaited here; this statement is what makes the function a coroutine that can
    // return a Task.
    co_return;
}

Task<> LocalBilling::ConnectAsync()
{
    co_await Wait::NextFrame();
    // Runs before Connected is raised, so that a listener who then fetches purchases finds these
    // orders among the unconfirmed ones. They are not delivered from here.
    ApproveDeferred();
    _isConnected = true;
    Connected.Raise();
}

void LocalBilling::FetchProducts(const std::vector<ProductDefinition>& definitions)
{
    const PriceList prices = Resources::LoadSettings<PriceList>(PricesResourcePath).value_or(PriceList{});
    for (const ProductDefinition& definition : definitions)
    {
        // Replaces what an earlier fetch stored. A product without a listing is still found by
        // GetProduct, but has no metadata and is not available to purchase.
        Product& product = _products[definition.Id] = {.Id = definition.Id};
        const auto listed = prices.products.find(definition.Id);
        if (listed == prices.products.end())
            continue;
        const auto& [title, price] = listed->second;
        product.Metadata = {Format(prices.priceFormat, price.ToString("N2")), title, prices.currency, price};
        product.AvailableToPurchase = true;
    }
    AnswerProductsFetchAsync();
}

void LocalBilling::FetchPurchases()
{
    // The silent fault raises neither PurchasesFetched nor PurchasesFetchFailed, so a caller
    // waiting for either gets no answer to this request.
    if (_fault != BillingFault::PurchasesFetchSilent)
        AnswerPurchasesFetchAsync();
}

const Product* LocalBilling::GetProduct(std::string_view id) const
{
    const auto found = _products.find(id);
    return found == _products.end() ? nullptr : &found->second;
}

bool LocalBilling::IsOwned(std::string_view id) const
{
    return std::ranges::find(_ledger.owned, id) != _ledger.owned.end();
}

bool LocalBilling::HasOpenOrder(std::string_view id) const
{
    const auto isOfProduct = [&](const LedgerOrder& order) { return order.productId == id; };
    return std::ranges::any_of(_ledger.unconfirmed, isOfProduct) || std::ranges::any_of(_ledger.deferred, isOfProduct);
}

// Refusals are raised before this call returns, so a caller must be ready for PurchaseFailed while
// it is still inside Purchase. What is owned or paid and unconfirmed is a duplicate; an open sheet
// or a deferred payment is a pending purchase. The sheet blocks other products too: with A's sheet
// open, buying B fails with ExistingPurchasePending.
void LocalBilling::Purchase(const Product& product)
{
    if (_fault == BillingFault::PurchaseThrows)
        throw Error("The payment sheet could not be opened.");
    const auto isOfProduct = [&](const LedgerOrder& order) { return order.productId == product.Id; };
    const Order order{.Cart = {product}};
    if (IsOwned(product.Id) || std::ranges::any_of(_ledger.unconfirmed, isOfProduct))
    {
        PurchaseFailed.Raise(order, PurchaseFailureReason::DuplicateTransaction);
    }
    else if (_openPurchase || HasOpenOrder(product.Id))
    {
        PurchaseFailed.Raise(order, PurchaseFailureReason::ExistingPurchasePending);
    }
    else
    {
        _openPurchase = product;
        SheetOpened.Raise(product);
    }
}

void LocalBilling::Confirm(const Order& order)
{
    // Without Info there is no transaction to look up. In both cases the order stays unconfirmed,
    // so a later fetch of purchases can deliver it again.
    if (_fault == BillingFault::ConfirmLost || !order.Info)
        return;
    std::erase_if(_ledger.unconfirmed,
                  [&](const LedgerOrder& booked) { return booked.transactionId == order.Info->TransactionId; });
    // The check for ownership keeps an id from being listed twice when a second order for the same
    // permanent product is confirmed.
    if (const Product* product = order.FirstProduct(); product && IsPermanent(product->Id) && !IsOwned(product->Id))
        _ledger.owned.push_back(product->Id);
    SaveLedger();
    PurchaseConfirmed.Raise(order);
}

void LocalBilling::Answer(BillingAnswer answer)
{
    if (answer == BillingAnswer::Cancel)
    {
        Reject(PurchaseFailureReason::UserCancelled);
        return;
    }
    // Empty when no purchase is open, so a second answer to the same sheet does nothing.
    const std::optional<Product> product = CloseSheet();
    if (!product)
        return;

    // The id is made once and stays with a deferred order through its approval, which is how
    // ApproveLaterAsync finds it again.
    const LedgerOrder order{NewTransactionId(), product->Id};
    if (answer == BillingAnswer::Pay)
    {
        // Like a store that cannot reach its ledger, it takes no money for an order that it could not keep.
        if (!Book(order))
        {
            PurchaseFailed.Raise({.Cart = {*product}}, PurchaseFailureReason::PurchasingUnavailable);
            return;
        }
        // The order is already booked, so even if this delivery is lost, a fetch of purchases can
        // still find it.
        DeliverAsync(order);
        return;
    }
    _ledger.deferred.push_back(order);
    if (!SaveLedger())
    {
        // Takes back the entry just added, so that the ledger in memory does not hold an order
        // that was reported as failed.
        _ledger.deferred.pop_back();
        PurchaseFailed.Raise({.Cart = {*product}}, PurchaseFailureReason::PurchasingUnavailable);
        return;
    }
    PurchaseDeferred.Raise({.Cart = {*product}});
    ApproveLaterAsync(order.transactionId);
}

void LocalBilling::Reject(PurchaseFailureReason reason)
{
    if (const std::optional<Product> product = CloseSheet())
        PurchaseFailed.Raise({.Cart = {*product}}, reason);
}

void LocalBilling::AddOutsideOrder(const std::string& productId)
{
    if (!Book({NewTransactionId(), productId}))
        Log::Warning("[LocalBilling] The outside order for {0} was not placed.", productId);
}

void LocalBilling::Disconnect(const std::string& message)
{
    // Only the call that ends the connection goes on, so repeated calls neither raise Disconnected
    // again nor start more reconnection waits.
    if (!std::exchange(_isConnected, false))
        return;
    // The open purchase is dropped without a PurchaseFailed; listeners hear SheetClosed and then
    // Disconnected.
    CloseSheet();
    Disconnected.Raise(message);
    ReconnectLaterAsync();
}

Task<> LocalBilling::AnswerProductsFetchAsync()
{
    // The wait puts the answer after FetchProducts has returned, as with a service that replies
    // later.
    co_await Wait::NextFrame();
    if (_fault == BillingFault::ProductsFetchFails)
        ProductsFetchFailed.Raise("The product list cannot be reached.");
    else
        ProductsFetched.Raise();
}

Task<> LocalBilling::AnswerPurchasesFetchAsync()
{
    co_await Wait::NextFrame();
    if (_fault == BillingFault::PurchasesFetchFails)
    {
        PurchasesFetchFailed.Raise(PurchaseFetchFailureReason::Unknown, "The purchases cannot be reached.");
        co_return;
    }
    // A copy, since confirming an order takes it off the ledger.
    for (const LedgerOrder& order : std::vector(_ledger.unconfirmed))
        PurchasePending.Raise(ToOrder(order));
    // Comes after the orders, so a listener can take it as the end of this round of deliveries.
    PurchasesFetched.Raise();
}

// Takes the order by value, because the coroutine goes on after the caller's own copy is gone.
Task<> LocalBilling::DeliverAsync(LedgerOrder order)
{
    co_await Wait::NextFrame();
    // A fetch of purchases in the meantime may have delivered it, and it may have been confirmed.
    const auto isThisOrder = [&](const LedgerOrder& booked) { return booked.transactionId == order.transactionId; };
    if (_fault != BillingFault::DeliveryLost && std::ranges::any_of(_ledger.unconfirmed, isThisOrder))
        PurchasePending.Raise(ToOrder(order));
}

Task<> LocalBilling::ApproveLaterAsync(std::string transactionId)
{
    co_await Wait::RealSeconds(DeferralSeconds);
    // If ConnectAsync approved the order during the wait, it is no longer deferred and the loop
    // has nothing to deliver.
    for (const LedgerOrder& order : ApproveDeferred(transactionId))
        DeliverAsync(order);
}

Task<> LocalBilling::ReconnectLaterAsync()
{
    co_await Wait::RealSeconds(ReconnectSeconds);
    _isConnected = true;
    Connected.Raise();
}

std::optional<Product> LocalBilling::CloseSheet()
{
    // The purchase is cleared before SheetClosed is raised, so a listener that starts a new
    // purchase at once is not refused because of the old one.
    std::optional<Product> product = std::exchange(_openPurchase, std::nullopt);
    if (product)
        SheetClosed.Raise();
    return product;
}

bool LocalBilling::Book(const LedgerOrder& order)
{
    _ledger.unconfirmed.push_back(order);
    if (SaveLedger())
        return true;
    _ledger.unconfirmed.pop_back();
    return false;
}

std::vector<LocalBilling::LedgerOrder> LocalBilling::ApproveDeferred(
    const std::optional<std::string>& onlyTransactionId)
{
    const auto isApproved = [&](const LedgerOrder& order) {
        return !onlyTransactionId || order.transactionId == *onlyTransactionId;
    };
    // Copied out before they are erased below, since the caller needs them for delivery. With A
    // and B deferred, C unconfirmed and no id given, the lists become empty and C, A, B.
    std::vector<LedgerOrder> approved;
    std::ranges::copy_if(_ledger.deferred, std::back_inserter(approved), isApproved);
    if (approved.empty())
        return {};
    // A deferred order stays in the ledger until it is booked.
    const Ledger before = _ledger;
    std::erase_if(_ledger.deferred, isApproved);
    std::ranges::copy(approved, std::back_inserter(_ledger.unconfirmed));
    // Both moves are covered by one save. If it fails, the snapshot puts both lists back and the
    // empty result keeps the caller from delivering anything.
    if (SaveLedger())
        return approved;
    _ledger = before;
    return {};
}

Order LocalBilling::ToOrder(const LedgerOrder& order) const
{
    // A ledger order can be older than the first fetch of products. It then goes out with a bare
    // product that has only its id.
    const Product* product = GetProduct(order.productId);
    Order result{.Cart = {product ? *product : Product{.Id = order.productId}},
                 .Info = OrderInfo{order.transactionId, ToJsonText(order)}};
    // Only this outgoing copy is damaged, not the ledger, so the same order can be delivered whole
    // once the fault is lifted.
    Damage(result, _fault);
    return result;
}

bool LocalBilling::SaveLedger() const
{
    return Guarded("[LocalBilling] The ledger could not be written",
                   [this] { Files::Replace(_ledgerFile, ToJsonText(_ledger)); });
}
} // namespace Pourwell::Store
