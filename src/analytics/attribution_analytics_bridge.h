#pragma once

#include "platform/sdk/analytics_sdks.h"

namespace Pourwell::Analytics
{
/// The road to the attribution service. Its failures are logged and never reach the caller.
class AttributionAnalyticsBridge
{
public:
    static constexpr const char* IapEventName = "__iap__";
    static constexpr const char* AdRevenueEventName = "__ADMON_USER_LEVEL_REVENUE__";
    static constexpr const char* CustomUserIdEventName = "set_custom_user_id";
    static constexpr const char* BannerCurrency = "USD";
    static constexpr std::string_view PendingBannerRevenueKey = "Attribution.PendingBannerRevenue";

    /// Gives the hub its attribution sink. Each operation below does so too, if need be.
    static void RegisterReleaseSinkAtRuntime();

    /// Dropped in silence until the service has started.
    static void Event(const std::string& eventName);
    static void SetCustomUserId(const std::string& userId);
    static void InAppPurchase(const Platform::PurchaseOrder& order);
    /// Answers whether the service took it.
    static bool AdRevenue(const std::string& placement, const std::string& currency, double revenue);

    /// Banners pay little and often, so their revenue adds up in a stored total.
    static void AddBannerAdRevenue(double revenue);
    /// Reports the total, which is kept until the service has taken it.
    static void FlushBannerAdRevenue();
};
} // namespace Pourwell::Analytics
