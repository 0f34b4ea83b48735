#pragma once

#include "app/feature/purchase_handler.h"
#include "events/endless_treasure/endless_treasure_dev_actions.h"

namespace Pourwell::EndlessTreasure
{
/// The game's one ladder service, built on first use. That throws InvalidOperationError while the settings are missing
/// or invalid.
class EndlessTreasureRuntime
{
public:
    static constexpr std::string_view ConfigResourcePath = "Settings/EndlessTreasureConfig";

    static EndlessTreasureService& Service();
    static const EndlessTreasureConfig& Config() { return Service().Config(); }
    /// For the store, inside its purchase transaction.
    static bool ApplyPurchase(Store::IAPProductID productId);
    /// The ladder's part in the purchase of its products, which the store runs inside its purchase transaction.
    static Pourwell::PurchaseHandler PurchaseHandler();
    static EndlessTreasureDevActions CreateDevActions();
    static void ResetForDataReset();
};
} // namespace Pourwell::EndlessTreasure
