#pragma once

#include "events/daily/daily_delivery_dev_actions.h"

namespace Pourwell::Daily
{
/// The game's one daily delivery service, built on first use. Missing or invalid settings throw
/// InvalidOperationError.
class DailyDeliveryRuntime
{
public:
    static constexpr std::string_view ConfigResourcePath = "Settings/DailyDeliveryConfig";

    static DailyDeliveryService& Service();
    static const DailyDeliveryConfig& Config() { return Service().Config(); }
    static DailyDeliveryDevActions CreateDevActions() { return DailyDeliveryDevActions(Service()); }

    static void ResetForDataReset();
};
} // namespace Pourwell::Daily
