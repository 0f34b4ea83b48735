#pragma once

#include "store/iap_product_id.h"

#include <functional>
#include <string>

namespace Pourwell
{
/// A feature's part in the purchase of a product that it owns. record runs inside the store's ledger transaction,
/// after the product's own rewards: what it writes is saved with the grant, or not at all, and it must not save. A
/// record that throws refuses the grant, which the platform then delivers again later.
struct PurchaseHandler
{
    std::function<bool(Store::IAPProductID id)> owns;
    std::function<void(Store::IAPProductID id)> record;

    // The rest may be left empty.
    /// Whether record would grant now, for a product that the feature pays alone; a refusal is not an error, and the
    /// platform delivers the order again later.
    std::function<bool(Store::IAPProductID id)> canRecord;
    /// Whether the product may be bought now; asked before the payment sheet opens.
    std::function<bool(Store::IAPProductID id)> canPrepare;
    /// Notes what the coming payment is for, before the sheet opens; false stops the purchase.
    std::function<bool(Store::IAPProductID id)> prepare;
    /// The payment has failed for good, or the platform knows no order of the product.
    std::function<void(Store::IAPProductID id)> cancel;
    /// After a new grant has been saved.
    std::function<void(Store::IAPProductID id)> granted;
    /// Transactions that the feature journaled itself, in saves from before the store's one ledger.
    std::function<bool(const std::string& transactionId)> hasProcessed;
};
} // namespace Pourwell
