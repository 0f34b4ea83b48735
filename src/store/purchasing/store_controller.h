#pragma once

#include "base/decimal.h"
#include "base/event.h"
#include "engine/tasks/task.h"
#include "store/iap_product_id.h"

namespace Pourwell::Store
{
POURWELL_ENUM(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable,
              SignatureInvalid, UserCancelled, PaymentDeclined, DuplicateTransaction, ValidationFailure,
              StoreNotConnected, PurchaseMissing, Unknown, UserNotAuthenticated, NotSupported, OrderCancelled,
              OrderStateChanged);
POURWELL_ENUM(PurchaseFetchFailureReason, PurchasingUnavailable, StoreNotConnected, Unknown, NotSupported,
              UserNotAuthenticated);

struct ProductDefinition
{
    std::string Id;
    ProductType Type = ProductType::Consumable;
};

struct ProductMetadata
{
    std::string LocalizedPriceText;
    std::string LocalizedTitle;
    std::string IsoCurrencyCode;
    Decimal LocalizedPrice;
};

struct Product
{
    std::string Id;
    std::optional<ProductMetadata> Metadata;
    bool AvailableToPurchase = false;
};

struct OrderInfo
{
    std::string TransactionId;
    std::string Receipt;
};

struct Order
{
    std::vector<Product> Cart;
    std::optional<OrderInfo> Info;

    /// Null for an empty cart.
    const Product* FirstProduct() const { return Cart.empty() ? nullptr : &Cart.front(); }
};

/// The platform's purchasing service. Every request is answered through the events, at once or later.
class IStoreController
{
public:
    virtual ~IStoreController() = default;

    virtual Task<> InitializeServicesAsync(std::string environment) = 0;
    virtual Task<> ConnectAsync() = 0;
    virtual void FetchProducts(const std::vector<ProductDefinition>& definitions) = 0;
    /// Also delivers every unconfirmed order again.
    virtual void FetchPurchases() = 0;
    /// Null for a product that was not fetched.
    virtual const Product* GetProduct(std::string_view id) const = 0;
    virtual bool IsOwned(std::string_view id) const = 0;
    /// Whether a payment for the product is deferred, or made and not confirmed.
    virtual bool HasOpenOrder(std::string_view id) const = 0;
    virtual void Purchase(const Product& product) = 0;
    virtual void Confirm(const Order& order) = 0;

    Event<> Connected;
    Event<const std::string&> Disconnected;
    Event<> ProductsFetched;
    Event<const std::string&> ProductsFetchFailed;
    Event<> PurchasesFetched;
    Event<PurchaseFetchFailureReason, const std::string&> PurchasesFetchFailed;
    /// A paid order that waits to be granted and confirmed.
    Event<const Order&> PurchasePending;
    Event<const Order&> PurchaseConfirmed;
    Event<const Order&, PurchaseFailureReason> PurchaseFailed;
    Event<const Order&> PurchaseDeferred;
};
} // namespace Pourwell::Store
