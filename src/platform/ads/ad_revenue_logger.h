#pragma once

#include "platform/sdk/ads_sdk.h"

namespace Pourwell::Platform
{
/// Reports what an impression earned to attribution, the cloud analytics and the game server.
class AdRevenueLogger
{
public:
    static constexpr const char* Currency = "USD";

    static void Send(AdUnitFormat format, const AdInfo& info);
};
} // namespace Pourwell::Platform
