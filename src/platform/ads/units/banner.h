#pragma once

#include "platform/sdk/ads_sdk.h"

namespace Pourwell::Platform
{
/// The banner's width in density-independent pixels. On a wide screen it is held to a share of the height.
namespace BannerWidthPolicy
{
inline constexpr float MaxWidthToHeight = 0.75f;

float ResolveWidthDp(int screenWidthPx, int screenHeightPx, float density);
/// The same for the screen as it is now.
float ScreenWidthDp(float density);
} // namespace BannerWidthPolicy

/// The banner ad unit. A show that is asked for before the banner exists is remembered.
class Banner : public Tracked
{
public:
    Banner(IMediationSdk& sdk, std::string key) : _sdk(sdk), _key(std::move(key)) {}

    void InitializeBannerAds();
    void ShowBanner();
    void HideBanner();
    /// All zero unless it is shown and loaded.
    Rect GetLayout() const;

private:
    void OnLoaded(const AdInfo& info);
    void OnRevenuePaid(const AdInfo& info);

    IMediationSdk& _sdk;
    std::string _key;
    bool _showBanner = false;
    bool _hasLoaded = false;
    bool _created = false;
    bool _showRequestedBeforeCreate = false;
};
} // namespace Pourwell::Platform
