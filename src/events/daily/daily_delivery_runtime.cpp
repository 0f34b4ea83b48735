/*
 * Loads and checks the settings, then builds the one service from them on first use.
 */
#include "events/daily/daily_delivery_runtime.h"

#include "events/common/feature_config.h"
#include "events/common/lazy_runtime.h"

namespace Pourwell::Daily
{
namespace
{
DailyDeliveryConfig LoadConfig()
{
    auto config = RequireSettings<DailyDeliveryConfig>("Daily delivery", DailyDeliveryRuntime::ConfigResourcePath);
    RequireValidConfig("daily delivery", config.Validate());
    // Reached only with valid settings, so the service can count on a full list of days.
    return config;
}

struct DailyDeliveryParts
{
    // Loading happens in the initializer, so when it throws no service comes into being.
    DailyDeliveryService service{LoadConfig()};
};
} // namespace

DailyDeliveryService& DailyDeliveryRuntime::Service()
{
    return LazyRuntime<DailyDeliveryParts>::Get().service;
}

void DailyDeliveryRuntime::ResetForDataReset()
{
    LazyRuntime<DailyDeliveryParts>::Reset();
}
} // namespace Pourwell::Daily
