/*
 * Creates the banner, sizes it for the screen and switches its visibility. A show requested too
 * early is only noted, and InitializeBannerAds replays it once the banner exists.
 */
#include "platform/ads/units/banner.h"

#include "engine/render/screen.h"
#include "platform/ads/ad_revenue_logger.h"

namespace Pourwell::Platform
{
float BannerWidthPolicy::ResolveWidthDp(int screenWidthPx, int screenHeightPx, float density)
{
    // An unusable size or density gives 0, which ShowBanner takes as "set no width"; it also rules
    // out a division by zero.
    if (screenWidthPx < 1 || screenHeightPx < 1 || density <= 0.0f)
        return 0.0f;
    // The cap applies in pixels, before the division. At 1080x1920 and density 3 the cap is 1440,
    // so the full 1080 gives 360. At 2000x1600 and density 2 the cap of 1200 wins and gives 600.
    return std::min(static_cast<float>(screenHeightPx) * MaxWidthToHeight, static_cast<float>(screenWidthPx)) / density;
}

float BannerWidthPolicy::ScreenWidthDp(float density)
{
    return ResolveWidthDp(Screen::Width(), Screen::Height(), density);
}

void Banner::InitializeBannerAds()
{
    AdEvents& events = _sdk.Events(AdUnitFormat::Banner);
    // The handlers are added before the creation, so an early load event is not missed.
    events.RevenuePaid.Add(this, &Banner::OnRevenuePaid);
    events.Loaded.Add(this, &Banner::OnLoaded);
    _sdk.CreateBanner(_key);
    // Must be set before the replay, or ShowBanner would merely note the request again.
    _created = true;
    if (std::exchange(_showRequestedBeforeCreate, false))
        ShowBanner();
}

void Banner::ShowBanner()
{
    _showRequestedBeforeCreate = !_created;
    if (_showBanner || !_created)
        return;
    // The width is set before the banner becomes visible, and is worked out afresh for each new
    // show.
    if (const float width = BannerWidthPolicy::ScreenWidthDp(_sdk.ScreenDensity()); width > 0.0f)
        _sdk.SetBannerWidth(width);
    _sdk.SetBannerVisible(true);
    _showBanner = true;
}

void Banner::HideBanner()
{
    // A hide before the creation cancels the noted show.
    _showRequestedBeforeCreate = false;
    if (_created)
        _sdk.SetBannerVisible(false);
    _showBanner = false;
}

Rect Banner::GetLayout() const
{
    return _showBanner && _hasLoaded ? _sdk.BannerLayout() : Rect();
}

void Banner::OnLoaded(const AdInfo& info)
{
    // Stays true once set, through later hides and shows.
    if (info.adUnitId == _key)
        _hasLoaded = true;
}

void Banner::OnRevenuePaid(const AdInfo& info)
{
    AdRevenueLogger::Send(AdUnitFormat::Banner, info);
}
} // namespace Pourwell::Platform
