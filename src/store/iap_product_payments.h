#pragma once

#include "store/iap_product_id.h"

#include <functional>
#include <string>

namespace Pourwell::Store
{
/// How one product is granted and restored.
struct IAPDef
{
    ProductType Type = ProductType::Consumable;
    /// True when the product is granted durably, now or earlier.
    std::function<bool(const std::string& transactionId)> Purchase;
    std::function<void()> Restore = [] {};
};

/// Ties each product to the store's grant and restore callbacks.
class IAPProductPayments
{
public:
    using PurchaseCallback = std::function<bool(IAPProductID id, const std::string& transactionId)>;
    using RestoreCallback = std::function<void(IAPProductID id)>;

    IAPProductPayments(PurchaseCallback purchase, RestoreCallback restore);

    /// The definition holds its own copy of the callbacks. Throws ArgumentError for a number that names no product.
    IAPDef Get(IAPProductID id) const;
    bool Purchase(IAPProductID id, const std::string& transactionId) const;
    void Restore(IAPProductID id) const;

private:
    PurchaseCallback _purchase;
    RestoreCallback _restore;
};
} // namespace Pourwell::Store
