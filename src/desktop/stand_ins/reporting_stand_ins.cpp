/*
 * Records in journals what the game reports to its analytics, attribution, social network and ad
 * fraud services. Most calls pass a step of StandInScript first and then write one line, with no
 * network involved. Telemetry does more: it lays shared properties under those of each event, and
 * it reports app starts and ends by itself once auto tracking is on. Attribution and session calls
 * funnel into one method per class, so that the script step and the journal are named in one
 * place.
 */
#include "desktop/stand_ins/stand_in_files.h"
#include "desktop/stand_ins/stand_in_script.h"
#include "desktop/stand_ins/stand_ins.h"
#include "engine/scene/time.h"
#include "engine/system/application.h"
#include "platform/sdk/analytics_sdks.h"

namespace Pourwell::Desktop
{
using namespace Platform;

namespace
{
class TelemetryStandIn final : public ITelemetrySdk, public Tracked
{
public:
    void Initialize(const std::string&, const std::string&) override
    {
        StandInScript::Accept(StandInCall::TelemetryStart);
    }

    void Login(const std::string& accountId) override { _accountId = accountId; }
    // Replaces the earlier properties as a whole; it does not merge with them.
    void SetSuperProperties(const Json& properties) override { _superProperties = properties; }
    void SetDynamicSuperProperties(std::function<Json()> handler) override { _dynamicProperties = std::move(handler); }

    void Track(const std::string& eventName, const Json& properties) override
    {
        TrackAt(eventName, properties, WallClock::UtcNow());
    }

    void TrackAt(const std::string& eventName, const Json& properties, DateTime utc) override
    {
        StandInScript::Accept(StandInCall::TelemetryEvent);
        // The journal gets the time that was passed in, so an event reported late still carries
        // the moment it happened.
        _journal.RecordAt(eventName, WithSuperProperties(properties), utc.UnixMilliseconds());
    }

    // Records an event once per data folder, not once per run. The marker, such as
    // "sent_app_install", is kept in the Phone document, and setting it again changes nothing
    // there.
    void TrackFirst(const std::string& eventName) override
    {
        const std::string marker = "sent_" + eventName;
        if (!StandInFiles::Phone.Read().Has(marker))
            TrackAutomatic(eventName);
        StandInFiles::Phone.Set(marker, true);
    }

    void EnableAutoTracking(int events) override
    {
        // Must be set before the calls below, because OnPauseChanged reads it.
        _autoTracked = events;
        if (events & AutoTrackAppInstall)
            TrackFirst("app_install");
        // The app is already running and no pause change will announce that, so the first start is
        // reported by hand. It comes after the install event, which therefore stands first in the
        // journal.
        OnPauseChanged(false);
        Application::PauseChanged().Add(this, &TelemetryStandIn::OnPauseChanged);
    }

private:
    void OnPauseChanged(bool paused)
    {
        // Picks the flag that belongs to the direction of the change. With only AutoTrackAppEnd
        // set, going to the background records "app_end" and coming back records nothing.
        if (_autoTracked & (paused ? AutoTrackAppEnd : AutoTrackAppStart))
            TrackAutomatic(paused ? "app_end" : "app_start");
    }

    // Unlike TrackAt, this does not pass the TelemetryEvent step of the script, so automatic
    // events do not use up or meet an outcome meant for the game's own.
    void TrackAutomatic(const std::string& eventName)
    {
        _journal.Record(eventName, WithSuperProperties(Json::Object()));
    }

    Json WithSuperProperties(const Json& own) const
    {
        Json merged = Json::Object({{"account_id", _accountId}});
        // Later layers win. If "level" is 3 in the super properties, 4 in the dynamic ones and 5
        // in the event, the result holds 5. Even "account_id" gives way to a layer that has it.
        // The handler runs anew for each event, so its values are those of the moment of
        // recording.
        for (const Json& layer : {_superProperties, _dynamicProperties(), own})
        {
            for (const auto& [key, value] : layer.Members())
                merged.Set(key, value);
        }
        return merged;
    }

    EventJournal _journal{"telemetry"};
    std::string _accountId;
    Json _superProperties = Json::Object();
    // Returns an empty object until a handler is set, because WithSuperProperties calls it without
    // a check and an empty std::function would throw.
    std::function<Json()> _dynamicProperties = [] { return Json::Object(); };
    int _autoTracked = 0;
};

class SessionAnalyticsStandIn final : public ISessionAnalyticsSdk
{
public:
    void Initialize() override { _isInitialized = true; }
    bool IsInitialized() const override { return _isInitialized; }
    void StartSession() override { DesignEvent("session_start", {}); }

    void DesignEvent(const std::string& eventName, const Json& customFields) override
    {
        StandInScript::Accept(StandInCall::SessionAnalytics);
        EventJournal("session").Record(eventName, customFields);
    }

private:
    bool _isInitialized = false;
};

class AttributionStandIn final : public IAttributionSdk
{
public:
    // The ids become events of their own, so they pass the same script step as the others.
    void SetCustomDeviceId(const std::string& id) override { TrackEvent("device_id", Json::Object({{"id", id}})); }
    void SetCustomUserId(const std::string& id) override { TrackEvent("user_id", Json::Object({{"id", id}})); }
    void Initialize() override { _isInitialized = true; }
    bool IsInitialized() const override { return _isInitialized; }

    void TrackEvent(const std::string& eventName, const Json& attributes) override
    {
        StandInScript::Accept(StandInCall::Attribution);
        EventJournal("attribution").Record(eventName, attributes);
    }

    void InAppPurchase(const PurchaseOrder& order) override
    {
        // An order with two items gives two "purchase" lines with the same order_id, and one
        // without items gives none. The script is asked again for each item.
        for (const PurchaseOrder::Item& item : order.items)
        {
            TrackEvent("purchase", Json::Object({{"product_id", item.productId},
                                                 {"order_id", order.transactionId},
                                                 {"currency", item.currency},
                                                 {"revenue", item.price.ToDouble()}}));
        }
    }

    void AdRevenue(const std::string& adPlatform, const std::string& currency, double revenue) override
    {
        TrackEvent("ad_revenue",
                   Json::Object({{"placement", adPlatform}, {"currency", currency}, {"revenue", revenue}}));
    }

private:
    bool _isInitialized = false;
};

class SocialNetworkStandIn final : public ISocialNetworkSdk
{
public:
    void Initialize(std::function<void()> onStarted) override
    {
        // The callback is captured by value because the answer may come after Initialize has
        // returned. The flag is set before the callback runs, so code called from there already
        // sees IsInitialized() as true.
        StandInScript::Answer(StandInCall::SocialNetworkStart, [this, onStarted](bool ok) {
            _isInitialized = ok;
            if (ok)
                onStarted();
        });
    }

    bool IsInitialized() const override { return _isInitialized; }
    void ActivateApp() override { EventJournal("phone").Record("social_network_activated"); }

private:
    bool _isInitialized = false;
};

class AdFraudStandIn final : public IAdFraudSdk
{
public:
    void Configure(const std::string& endpoint) override { _endpoint = endpoint; }

    void Measure() override
    {
        StandInScript::Accept(StandInCall::AdFraud);
        EventJournal("phone").Record("ad_fraud_measured", Json::Object({{"endpoint", _endpoint}}));
    }

private:
    std::string _endpoint;
};
} // namespace

void InstallReportingStandIns()
{
    Sdk<ITelemetrySdk>::Install(std::make_shared<TelemetryStandIn>());
    Sdk<ISessionAnalyticsSdk>::Install(std::make_shared<SessionAnalyticsStandIn>());
    Sdk<IAttributionSdk>::Install(std::make_shared<AttributionStandIn>());
    Sdk<ISocialNetworkSdk>::Install(std::make_shared<SocialNetworkStandIn>());
    Sdk<IAdFraudSdk>::Install(std::make_shared<AdFraudStandIn>());
}
} // namespace Pourwell::Desktop
