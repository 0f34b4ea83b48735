#pragma once

#include "platform/ads/units/app_open.h"
#include "platform/ads/units/banner.h"
#include "platform/ads/units/interstitial.h"
#include "platform/ads/units/rewards.h"

namespace Pourwell::Platform
{
/// The ad unit ids of the build.
struct MediationAdsConfig
{
    static constexpr std::string_view ResourcePath = "SettingSO/MaxAdsConfig";

    std::string androidBannerKey;
    std::string androidInterstitialKey;
    std::string androidRewardKey;
    std::string androidAppOpenKey;
    /// Used until a list has been downloaded.
    std::vector<std::string> mediationTestDeviceIds;

    POURWELL_JSON_FIELDS(androidBannerKey, androidInterstitialKey, androidRewardKey, androidAppOpenKey,
                         mediationTestDeviceIds)
};

/// What the mediation is started with.
struct MediationData
{
    std::string BannerKey;
    std::string InterstitialKey;
    std::string RewardKey;
    std::string AppOpenKey;
    /// The advertising ids of the test devices.
    std::vector<std::string> TestKey;
};

struct AdUnits
{
    AdUnits(IMediationSdk& sdk, const MediationData& keys);

    Interstitial interstitial;
    Rewards reward;
    Banner banner;
    AppOpen appOpen;
};

/// Starts the mediation, and then the four ad units.
class MediationSdkInitializer
{
public:
    /// Ends when the mediation has reported its start. There is no time-out.
    Task<> MediationInit(MediationData keys);
    /// Null until the start has begun.
    AdUnits* Units() const { return _units.get(); }

private:
    std::unique_ptr<AdUnits> _units;
};
} // namespace Pourwell::Platform
