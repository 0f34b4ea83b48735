/*
 * Carries events, user IDs, purchases and ad revenue to the attribution SDK. The bridge's own
 * calls pass through Send, which first sees to the hub's sink, then looks up the SDK and runs the
 * call inside Isolated, where a standard exception becomes a warning and a false result. Banner
 * revenue takes a longer path: it gathers in Preferences, is reported as one amount and stays
 * stored until that report succeeds.
 */
#include "analytics/attribution_analytics_bridge.h"

#include "analytics/analytics_event_hub.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/system/preferences.h"
#include "platform/sdk/ads_sdk.h"

namespace Pourwell::Analytics
{
using Platform::IAttributionSdk;
using AttributionSdk = Platform::Sdk<IAttributionSdk>;

namespace
{
class AttributionReleaseSink final : public IAnalyticsSink
{
public:
    bool IsReady() const override { return AttributionSdk::IfStarted() != nullptr; }

    void Track(const std::string& eventName, const AnalyticsProperties& properties) override
    {
        // An event without properties goes out with a default Json in place of an empty object.
        AttributionSdk::Get().TrackEvent(eventName, properties.Size() > 0 ? properties : Json());
    }
};

struct ReleaseSinkRegistration
{
    bool registered = false;
};

/// What the action throws is dropped with the warning.
bool Isolated(std::string_view warning, const std::function<void()>& action)
{
    try
    {
        action();
        return true;
    }
    catch (const std::exception&)
    {
        Log::Warning("[Analytics][Attribution] {0}", warning);
        return false;
    }
}

bool IsServiceReady()
{
    // Stays false if the probe throws, so a failed probe counts as not ready.
    bool ready = false;
    Isolated("Dropped event after readiness failure", [&] { ready = AttributionSdk::IfStarted() != nullptr; });
    return ready;
}

bool Send(const std::string& name, const std::function<void(IAttributionSdk&)>& call)
{
    // The outcome is not looked at: a failed registration does not stop this call, and the next
    // call tries again.
    AttributionAnalyticsBridge::RegisterReleaseSinkAtRuntime();
    IAttributionSdk* sdk = AttributionSdk::Find();
    // Without an SDK the answer is false and nothing is logged; true means that the call did not
    // throw.
    return sdk && Isolated("Dropped event after SDK failure: " + name, [&] { call(*sdk); });
}

double LoadPendingBannerRevenue()
{
    // Text that does not parse as a number counts as 0, so the sum then starts afresh.
    return ParseDouble(Preferences::GetString(AttributionAnalyticsBridge::PendingBannerRevenueKey)).value_or(0.0);
}

void SavePendingBannerRevenue(double total)
{
    if (total > 0.0)
        Preferences::SetString(AttributionAnalyticsBridge::PendingBannerRevenueKey, ToString(total));
    else
        Preferences::DeleteKey(AttributionAnalyticsBridge::PendingBannerRevenueKey);
    Preferences::Save();
}
} // namespace

void AttributionAnalyticsBridge::RegisterReleaseSinkAtRuntime()
{
    bool& registered = EngineState<ReleaseSinkRegistration>().registered;
    // The flag turns true only after a success, and from then on || skips the lambda, so the hub
    // is not given a second sink.
    registered = registered || Isolated("Release sink registration failed", [] {
                     AnalyticsEventHub::ConfigureAttributionReleaseSink(std::make_unique<AttributionReleaseSink>());
                 });
}

void AttributionAnalyticsBridge::Event(const std::string& eventName)
{
    if (!IsBlank(eventName) && IsServiceReady())
        Send(eventName, [&](IAttributionSdk& sdk) { sdk.TrackEvent(eventName, {}); });
}

void AttributionAnalyticsBridge::SetCustomUserId(const std::string& userId)
{
    if (!IsBlank(userId))
        Send(CustomUserIdEventName, [&](IAttributionSdk& sdk) { sdk.SetCustomUserId(userId); });
}

void AttributionAnalyticsBridge::InAppPurchase(const Platform::PurchaseOrder& order)
{
    Send(IapEventName, [&](IAttributionSdk& sdk) { sdk.InAppPurchase(order); });
}

bool AttributionAnalyticsBridge::AdRevenue(const std::string& placement, const std::string& currency, double revenue)
{
    return Send(AdRevenueEventName, [&](IAttributionSdk& sdk) { sdk.AdRevenue(placement, currency, revenue); });
}

void AttributionAnalyticsBridge::AddBannerAdRevenue(double revenue)
{
    // Infinity or NaN would spoil the stored sum for good, so neither gets in. A stored 0.25 plus
    // 0.5 is saved as 0.75.
    if (std::isfinite(revenue) && revenue > 0.0)
        SavePendingBannerRevenue(LoadPendingBannerRevenue() + revenue);
}

void AttributionAnalyticsBridge::FlushBannerAdRevenue()
{
    const double total = LoadPendingBannerRevenue();
    const std::string placement = Format("{0}_Banner", Platform::MediationVendorName);
    // Send does not ask whether the service has started, so that is tested first. The total is
    // cleared last, once AdRevenue has returned true; after a failure it stays, and later revenue
    // adds to it.
    if (total > 0.0 && IsServiceReady() && AdRevenue(placement, BannerCurrency, total))
        SavePendingBannerRevenue(0.0);
}
} // namespace Pourwell::Analytics
