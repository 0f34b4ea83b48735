#pragma once

#include "base/enum.h"
#include "base/event.h"
#include "base/json.h"
#include "base/vectors.h"
#include "platform/sdk/sdk.h"

// What the game needs of the two ads services. All their events are raised on the frame loop.
namespace Pourwell::Platform
{
POURWELL_ENUM(AdUnitFormat, Banner, Interstitial, Rewarded);

/// The mediation's name in revenue reports.
inline constexpr std::string_view MediationVendorName = "Mediation";

struct AdInfo
{
    std::string adUnitId;
    std::string networkName;
    std::string adFormat;
    /// In US dollars.
    double revenue = 0.0;
};

/// What happens to the ads of one format.
struct AdEvents
{
    static constexpr int NoFillErrorCode = 204;

    Event<const AdInfo&> Loaded;
    /// With the error code.
    Event<const AdInfo&, int> LoadFailed;
    Event<const AdInfo&> Displayed;
    Event<const AdInfo&> DisplayFailed;
    Event<const AdInfo&> Clicked;
    Event<const AdInfo&> RewardReceived;
    Event<const AdInfo&> Hidden;
    Event<const AdInfo&> RevenuePaid;
};

/// The ads mediation: banner, interstitial and rewarded ads.
class IMediationSdk
{
public:
    virtual ~IMediationSdk() = default;

    virtual void SetVerboseLogging(bool verbose) = 0;
    virtual void SetTestDeviceIds(const std::vector<std::string>& advertisingIds) = 0;
    virtual void Initialize(std::function<void()> onStarted) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsTestMode() const = 0;
    virtual std::string CountryCode() const = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual AdEvents& Events(AdUnitFormat format) = 0;

    // Full-screen ads.
    virtual void Load(AdUnitFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdUnitFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(AdUnitFormat format, const std::string& adUnitId) = 0;

    // The banner, at the bottom centre. Lengths are density-independent, from the upper left corner.
    virtual void CreateBanner(const std::string& adUnitId) = 0;
    virtual void SetBannerWidth(float width) = 0;
    virtual void SetBannerVisible(bool visible) = 0;
    virtual Rect BannerLayout() const = 0;
    virtual float AdaptiveBannerHeight(float width) const = 0;
    /// Pixels for each density-independent one.
    virtual float ScreenDensity() const = 0;

    /// The parameters are an object of texts, or null.
    virtual void TrackEvent(const std::string& name, const Json& parameters) = 0;
};

/// One loaded app-open ad.
class IAppOpenAd
{
public:
    Event<> ImpressionRecorded;
    Event<> Clicked;
    Event<> Opened;
    Event<> Closed;
    Event<const std::string&> FailedToOpen;

    virtual ~IAppOpenAd() = default;

    virtual bool CanShow() const = 0;
    virtual void Show() = 0;
};

class IAppOpenSdk
{
public:
    /// Is given the ad, or else the error's text.
    using LoadCallback = std::function<void(std::shared_ptr<IAppOpenAd> ad, const std::string& error)>;

    virtual ~IAppOpenSdk() = default;

    virtual void Initialize(std::function<void()> onStarted) = 0;
    virtual void Load(const std::string& adUnitId, LoadCallback onLoaded) = 0;
};
} // namespace Pourwell::Platform
