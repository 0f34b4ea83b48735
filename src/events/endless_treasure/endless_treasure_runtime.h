#pragma once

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
    static EndlessTreasureDevActions CreateDevActions();
    static void ResetForDataReset();
};
} // namespace Pourwell::EndlessTreasure
