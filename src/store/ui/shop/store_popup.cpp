/*
 * Wraps the shop panel in a popup with a close button, and scrolls it to the coins on every Set.
 * The banner ad is suppressed on enabling and released on disabling, so the two calls must stay
 * paired.
 */
#include "store/ui/shop/store_popup.h"

#include "analytics/analytics_events.h"
#include "store/ui/common/store_purchase.h"
#include "store/ui/shop/ui_lobby_store_panel.h"
#include "ui/banner_ad_space.h"
#include "ui/kit/kit.h"

namespace Pourwell::Store
{
void StorePopup::BuildLayout()
{
    _storePanel = Kit::Fill(RootRect(), "Shop").Add<UI_LobbyStorePanel>();
    _closeButton = Kit::CloseButton(_storePanel->BuildLayout(0.0f, CardFilling::AsShown), {-30, -20});
}

void StorePopup::Set(Analytics::StoreEntryPoint entryPoint)
{
    if (!IsDefined(entryPoint))
        throw RangeError("entryPoint");
    Initialize();
    _closeButton->SetEvent(this, &StorePopup::Close);
    if (!_analyticsViewSent)
    {
        if (const std::optional<int> level = ResolveStoreAnalyticsLevel())
            Analytics::AnalyticsEvents::StoreOpened(*level, entryPoint);
        // Set even when no level was known, so another Set before the release reports no second
        // opening.
        _analyticsViewSent = true;
    }
    _storePanel->FocusCoins();
}

void StorePopup::OnEnable()
{
    UI_Popup::OnEnable();
    BannerAdSpace::Suppress();
}

void StorePopup::OnDisable()
{
    BannerAdSpace::Release();
}

void StorePopup::OnRelease()
{
    _analyticsViewSent = false;
    UI_Popup::OnRelease();
}
} // namespace Pourwell::Store
