#pragma once

#include "app/feature/purchase_handler.h"

namespace Pourwell::SeasonPass
{
/// The pass's part in the purchase of its product, which the store records in its one ledger.
PurchaseHandler SeasonPassPurchaseHandler();
} // namespace Pourwell::SeasonPass
