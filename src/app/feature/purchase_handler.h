#pragma once

#include "store/iap_product_id.h"

#include <functional>
#include <string>

namespace Pourwell
{
/// A feature's part in the purchase of a product that it owns. record runs inside the store's ledger transaction,
/// after the product's own rewards: what it writes is saved with the grant, or not at all, and it must not save.
struct PurchaseHandler
{
    std::function<bool(Store::IAPProductID id)> owns;
    std::function<void(Store::IAPProductID id)> record;
};
} // namespace Pourwell
