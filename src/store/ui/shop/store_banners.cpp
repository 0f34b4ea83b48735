/*
 * Draws the shop's offer banners and keeps them in step with their offers. The base class builds
 * the card, counts down and decides when a view is reported, while the two subclasses supply the
 * remaining time, the tracking and the popup to open. A remaining time without a value means that
 * the offer is hidden, and that one answer sets the card, the timer and _available. BuildCard has
 * to run before the first Refresh, which uses the card and the label.
 */
#include "store/ui/shop/store_banners.h"

#include "analytics/analytics_event_context.h"
#include "analytics/analytics_events.h"
#include "localization/loc.h"
#include "store/offers/black_friday_runtime.h"
#include "store/offers/message_bottle.h"
#include "store/offers/season_gift_runtime.h"
#include "store/ui/common/offer_kit.h"
#include "store/ui/common/offer_opening.h"
#include "store/ui/gift_packs/black_friday_pack_popup.h"
#include "store/ui/gift_packs/season_gift_pack_popup.h"
#include "store/ui/shop/ui_lobby_store_panel.h"
#include "store/ui/shop/ui_store_product_card.h"

namespace Pourwell::Store
{
namespace
{
constexpr std::string_view TriggerStore = "store";
} // namespace

void StoreBanner::BuildCard(UiRect& section, const Look& look)
{
    UiRect& card = Kit::Panel(section, look.name, {{}, {UI_StoreProductCard::WideCardWidth, 330}}, look.tone);
    _card = card;
    Kit::Rays(card, {-340, 14}, 330, Color::Hex(0xfff3b8, 0.9f));
    OfferKit::Deco(card, look.picture, {-340, 14}, 240, 8);
    Kit::Text(card, "Title", Kit::Key(look.titleKey), {{140, 96}, {640, 90}}, 72, look.tone);
    Kit::Text(card, "Desc", Kit::Key(LocKey::BlackFriday_Buy1Get1), {{140, 22}, {640, 62}}, 46, look.tone)
        .SetColor(Color::Hex(0xffe066));
    _remainingLabel = OfferKit::Timer(card, {-20, -70});
    // The buy button and the card around it share one handler, so a tap on either does the same.
    const auto onClick = [this] { OnClicked(); };
    Kit::TextButton(card, "BuyButton", Kit::Key(LocKey::Store_BuyNow), {{-36, 42}, {310, 112}, Anchor::BottomRight})
        .button.AddEvent(onClick);
    Kit::MakeButton(card).SetOptions({.pressAnimation = false}).AddEvent(onClick);
}

void StoreBanner::Refresh()
{
    const std::optional<std::int64_t> remaining = RemainingSeconds();
    _available = remaining.has_value();
    _card->SetActive(_available);
    if (!_available)
        return;
    _remainingLabel->SetText(MessageBottleOffer::FormatRemaining(*remaining));
    // The first refresh that finds the offer on reports the view, and later ticks do not repeat
    // it. The flag is set even if Report finds no level and sends nothing.
    if (!std::exchange(_viewTracked, true))
        Report("view");
}

void StoreBanner::Report(std::string_view action) const
{
    if (const std::optional<int> level = Analytics::AnalyticsEventContext::TryGetCurrentLevel())
        Track(*level, action);
}

void StoreBanner::OnEnable()
{
    // Cleared before Refresh, so that each enabling can report a view of its own.
    _viewTracked = false;
    Refresh();
}

void StoreBanner::OnUpdate()
{
    if (!_ticker.Tick())
        return;
    // The panel is told only when availability flips, because its special section shows or hides
    // with its banners. A tick that merely moves the countdown leaves the layout alone.
    const bool wasAvailable = _available;
    Refresh();
    if (_available != wasAvailable)
        Object().Get<UI_LobbyStorePanel>()->RefreshSpecialSection();
}

void BlackFridayStoreBanner::BuildLayout(UiRect& section)
{
    BuildCard(section, {"BlackFridayBanner", LocKey::BlackFriday_Title, "store/gift_black", Tone::Violet});
}

std::optional<std::int64_t> BlackFridayStoreBanner::RemainingSeconds() const
{
    return RemainingIfVisible(BlackFridayRuntime::GetStatus());
}

void BlackFridayStoreBanner::Track(int level, std::string_view action) const
{
    // Without a tier to name, no event is sent.
    if (const BlackFridayTier* tier = BlackFridayRuntime::PickTier())
        Analytics::AnalyticsEvents::SeasonPack(level, BlackFridayOffer::Season, OnePlusOnePackPopup::PlaceStoreSlot,
                                               TriggerStore, action, tier->Tier);
}

void BlackFridayStoreBanner::OnClicked()
{
    Report("click");
    OpenOffer<BlackFridayPackPopup>(OnePlusOnePackPopup::TriggerStoreSlot);
}

void SeasonGiftStoreBanner::BuildLayout(UiRect& section)
{
    BuildCard(section, {"SeasonGiftBanner", LocKey::SeasonGift_Title, "store/gift_green", Tone::Red});
}

std::optional<std::int64_t> SeasonGiftStoreBanner::RemainingSeconds() const
{
    return RemainingIfVisible(SeasonGiftRuntime::GetStatus());
}

void SeasonGiftStoreBanner::Track(int level, std::string_view action) const
{
    SeasonGiftAnalytics::Track(level, OnePlusOnePackPopup::PlaceStoreSlot, TriggerStore, action,
                               SeasonGiftRuntime::GetStatus().Slot);
}

void SeasonGiftStoreBanner::OnClicked()
{
    // The offer can run out between the last tick and the tap; such a tap is neither reported nor
    // opens the popup.
    if (!RemainingSeconds())
        return;
    Report("click");
    OpenOffer<SeasonGiftPackPopup>(OnePlusOnePackPopup::TriggerStoreSlot);
}
} // namespace Pourwell::Store
