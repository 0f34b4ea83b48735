#pragma once

#include "base/date_time.h"
#include "base/decimal.h"
#include "base/json.h"
#include "platform/sdk/sdk.h"

#include <functional>

// What the game needs of the services that only take reports. Properties are JSON objects.
namespace Pourwell::Platform
{
/// The primary analytics service.
class ITelemetrySdk
{
public:
    static constexpr int AutoTrackAppStart = 1;
    static constexpr int AutoTrackAppEnd = 2;
    static constexpr int AutoTrackAppInstall = 32;

    virtual ~ITelemetrySdk() = default;

    virtual void Initialize(const std::string& appId, const std::string& server) = 0;
    virtual void Login(const std::string& accountId) = 0;
    /// Both kinds are merged into every later event; the handler is asked each time.
    virtual void SetSuperProperties(const Json& properties) = 0;
    virtual void SetDynamicSuperProperties(std::function<Json()> handler) = 0;
    virtual void Track(const std::string& eventName, const Json& properties) = 0;
    virtual void TrackAt(const std::string& eventName, const Json& properties, DateTime utc) = 0;
    /// Recorded once for each device.
    virtual void TrackFirst(const std::string& eventName) = 0;
    virtual void EnableAutoTracking(int events) = 0;
};

/// The secondary analytics service.
class ISessionAnalyticsSdk
{
public:
    virtual ~ISessionAnalyticsSdk() = default;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void StartSession() = 0;
    /// The custom fields may be null.
    virtual void DesignEvent(const std::string& eventName, const Json& customFields) = 0;
};

/// A paid order, as far as attribution cares.
struct PurchaseOrder
{
    struct Item
    {
        std::string productId;
        std::string currency;
        Decimal price;
    };

    std::string transactionId;
    std::vector<Item> items;
};

/// The service that tells which campaign brought an installation, and what it earned.
class IAttributionSdk
{
public:
    virtual ~IAttributionSdk() = default;

    virtual void SetCustomDeviceId(const std::string& deviceId) = 0;
    virtual void SetCustomUserId(const std::string& userId) = 0;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    /// The attributes may be null.
    virtual void TrackEvent(const std::string& eventName, const Json& attributes) = 0;
    virtual void InAppPurchase(const PurchaseOrder& order) = 0;
    virtual void AdRevenue(const std::string& adPlatform, const std::string& currency, double revenue) = 0;
};

class ISocialNetworkSdk
{
public:
    virtual ~ISocialNetworkSdk() = default;

    virtual void Initialize(std::function<void()> onStarted) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
};

class IAdFraudSdk
{
public:
    virtual ~IAdFraudSdk() = default;

    virtual void Configure(const std::string& endpoint) = 0;
    virtual void Measure() = 0;
};
} // namespace Pourwell::Platform
