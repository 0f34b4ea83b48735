/*
 * Connects the store's purchase steps for the pass product to the season pass service. The
 * callbacks ignore the product id, since owns accepts just the one product, and each asks the
 * runtime for its service when called instead of holding on to it.
 */
#include "events/season_pass/season_pass_purchase.h"

#include "events/season_pass/season_pass_profile_rewards.h"
#include "events/season_pass/season_pass_runtime.h"

namespace Pourwell::SeasonPass
{
namespace
{
constexpr Store::IAPProductID PassProduct = Store::IAPProductID::ktl_diru_pass;

bool IsPassProduct(Store::IAPProductID id)
{
    return id == PassProduct;
}
} // namespace

PurchaseHandler SeasonPassPurchaseHandler()
{
    return {
        .owns = IsPassProduct,
        .record = [](Store::IAPProductID) { SeasonPassRuntime::Service().RecordPurchase(); },
        .canRecord = [](Store::IAPProductID) { return SeasonPassRuntime::Service().CanRecordPurchase(); },
        .canPrepare = [](Store::IAPProductID) { return SeasonPassRuntime::Service().CanPreparePurchase(); },
        .prepare = [](Store::IAPProductID) { return SeasonPassRuntime::Service().TryPreparePurchase(); },
        .cancel = [](Store::IAPProductID) { SeasonPassRuntime::Service().CancelPurchase(); },
        .granted =
            [](Store::IAPProductID) {
                SeasonPassRuntime::Service().OnPurchaseSaved();
                // Sync looks for premium in the player data, so it follows the saving of the
                // purchase. It doesn't throw, so a failed profile grant can't upset a purchase
                // that is already saved.
                SeasonPassProfileRewards::Sync();
            },
        .hasProcessed = [](const std::string& id) { return SeasonPassRuntime::Service().IsTransactionProcessed(id); },
    };
}
} // namespace Pourwell::SeasonPass
