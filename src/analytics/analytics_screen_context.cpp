/*
 * Works out the screen text that an event reports. Scenes store their screen with Set, and Resolve
 * prefers a listed popup before it falls back on that stored value. Storing a screen and
 * converting one both go through RequireKnown, so an undefined enum value throws and is never
 * stored.
 */
#include "analytics/analytics_screen_context.h"

#include "analytics/analytics_event_validation.h"
#include "analytics/events/wire_text.h"
#include "engine/system/engine_state.h"

namespace Pourwell::Analytics
{
namespace
{
// Names must match exactly, and several popups share one text: with HalloweenPackPopup open over
// the Lobby screen, Resolve gives promo_popup.
constexpr std::pair<std::string_view, std::string_view> PopupScreens[] = {
    {"StageFailedPopup", "fail_popup"},    {"StorePopup", "store"},
    {"HeartRefillPopup", "heart_popup"},   {"ItemPurchasePopup", "gold_popup"},
    {"NoAdsPopup", "promo_popup"},         {"StarterPackPopup", "promo_popup"},
    {"SupplyDropPopup", "promo_popup"},    {"HalloweenPackPopup", "promo_popup"},
    {"ChristmasPackPopup", "promo_popup"}, {"SeasonPassPurchasePopup", "season_pass_popup"},
};

void RequireKnown(AnalyticsScreen screen)
{
    if (!IsDefined(screen))
        AnalyticsEventValidation::RefuseRange("Unknown analytics screen.", "screen", static_cast<int>(screen));
}
} // namespace

AnalyticsScreen AnalyticsScreenContext::Screen()
{
    return EngineState<AnalyticsScreen>();
}

void AnalyticsScreenContext::Set(AnalyticsScreen screen)
{
    // Checked before the store, so a refused value leaves the earlier screen in place.
    RequireKnown(screen);
    EngineState<AnalyticsScreen>() = screen;
}

std::string AnalyticsScreenContext::Resolve(std::string_view topPopupName)
{
    for (const auto& [popup, screen] : PopupScreens)
    {
        if (popup == topPopupName)
            return std::string(screen);
    }
    // An unlisted popup reports the scene's own screen.
    return ScreenValue(Screen());
}

std::string AnalyticsScreenContext::ScreenValue(AnalyticsScreen screen)
{
    RequireKnown(screen);
    return WireText(screen);
}
} // namespace Pourwell::Analytics
