/*
 * Sends named events to the ads mediation SDK, with numbers written as text under a shared value
 * key. Public methods end in one private Send, which drops the event if the SDK has not started
 * and runs the call under a guard. Ad callbacks feed views and clicks into the same path.
 */
#include "analytics/mediation_event_tracker.h"

#include "analytics/analytics_event_validation.h"
#include "base/log.h"
#include "platform/sdk/ads_sdk.h"

namespace Pourwell::Analytics
{
using Platform::AdUnitFormat;
using Platform::IMediationSdk;

namespace
{
void OnAdDisplayed(const Platform::AdInfo&)
{
    MediationEventTracker::AdView();
}

void OnAdClicked(const Platform::AdInfo&)
{
    MediationEventTracker::AdClicked();
}
} // namespace

void MediationEventTracker::VirtualResourceTransaction(int amount, MediationResourceType type)
{
    // A change of 0 is no transaction and returns before the type is even checked.
    if (amount == 0)
        return;
    if (type != MediationResourceType::Coins)
        AnalyticsEventValidation::RefuseRange("The resource type is not supported.", "type", static_cast<int>(type));
    // The sign is kept in the text, so spending 50 coins is sent as "-50".
    Send("virtual_resource_transaction", Json::Object({{ValueKey, ToString(amount)}, {ResourceTypeKey, "COINS"}}));
}

void MediationEventTracker::SubscribeAdCallbacks()
{
    for (const AdUnitFormat format : EnumValues<AdUnitFormat>())
    {
        Platform::AdEvents& events = Platform::Sdk<IMediationSdk>::Get().Events(format);
        events.Clicked.Add(&OnAdClicked);
        // Banners report clicks but no views; the other formats report both.
        if (format != AdUnitFormat::Banner)
            events.Displayed.Add(&OnAdDisplayed);
    }
}

void MediationEventTracker::SendLevel(const std::string& name, int level)
{
    // Levels below 1 are dropped silently.
    if (level >= 1)
        Send(name, Json::Object({{ValueKey, ToString(level)}}));
}

void MediationEventTracker::Send(const std::string& name, const Json& parameters)
{
    if (IMediationSdk* sdk = Platform::Sdk<IMediationSdk>::IfStarted())
    {
        const auto send = [&] { sdk->TrackEvent(name, parameters); };
        Guarded("[Analytics][Mediation] Dropped event " + name, send, LogLevel::Warning);
    }
}
} // namespace Pourwell::Analytics
