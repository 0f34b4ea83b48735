/*
 * Sells the pass in a popup that keeps checking whether it still has a reason to be open.
 * BuildLayout makes the widgets, Set binds them and starts a showing, and OnUpdate then calls
 * Refresh on a timer. Refresh updates the texts, decides whether buying is possible and closes the
 * popup when the offer has ended; Buy goes through it before and after the store call. _live gates
 * Buy and OnUpdate, and _entry lasts until the release has been handled.
 */
#include "events/season_pass/ui/season_pass_purchase_popup.h"

#include "analytics/analytics_events.h"
#include "app/player/player_data.h"
#include "engine/scene/time.h"
#include "events/season_pass/season_pass_runtime.h"
#include "events/season_pass/ui/season_pass_panel.h"
#include "localization/loc.h"
#include "server/time/server_time.h"
#include "store/store_runtime.h"
#include "store/ui/common/store_purchase.h"
#include "ui/kit/kit.h"

namespace Pourwell::SeasonPass
{
namespace
{
constexpr Store::IAPProductID PassProduct = Store::IAPProductID::ktl_diru_pass;
constexpr float RefreshSeconds = 0.5f;
constexpr int PremiumHeartCap = 8;

SeasonPassSnapshot SyncPass()
{
    return SeasonPassRuntime::Service().Sync(PlayerData::ClearLevel());
}

void Report(std::string_view entry, std::string_view action, int level)
{
    Analytics::AnalyticsEvents::PassPurchasePopup(entry, action, std::max(0, level));
}
} // namespace

void SeasonPassPurchasePopup::BuildLayout()
{
    const Kit::PopupFrame frame =
        Kit::Popup(RootRect(), {.title = Kit::Key(LocKey::Pass_Title), .size = {900, 1320}, .tone = Tone::Violet});
    _closeButton = frame.closeButton;
    _timer = Kit::Tag(frame.card, "Timer", "", {{0, -24}, {320, 76}, Anchor::Top}, Tone::Gold);
    Kit::Rays(frame.card, {0, 220}, 420);
    Kit::Picture(frame.card, "Ticket", "season_pass/ticket", {{0, 220}, {250, 250}});
    Kit::Paragraph(frame.card, "Desc1", Kit::Key(LocKey::Pass_PurchaseDesc1), {{0, 55}, {760, 110}});
    const std::pair<const char*, Kit::Caption> perks[] = {
        {"common/chest", Kit::Key(LocKey::Pass_EarnUnique)},
        {"season_pass/heart_plus", ""},
        {"season_pass/crown", Kit::Key(LocKey::Pass_AvatarFrame)},
    };
    float y = -60;
    for (const auto& [icon, caption] : perks)
    {
        UiRect& line = Kit::Well(frame.card, "Perk", {{0, y}, {760, 110}});
        Kit::Picture(line, "Icon", icon, {{70, 0}, {96, 96}, Anchor::Left});
        Label& text = Kit::Paragraph(line, "Text", caption, {{60, 0}, {560, 90}}, 44);
        // This line has no caption because its text needs the player's own heart limit. Refresh
        // fills it through _livesPerk, so one perk must keep an empty caption.
        if (caption.text.empty())
            _livesPerk = text;
        y -= 122;
    }
    Kit::Paragraph(frame.card, "Desc2", Kit::Key(LocKey::Pass_PurchaseDesc2), {{0, -410}, {760, 80}}, 40);
    const Kit::ButtonParts buy = Kit::TextButton(frame.footer, "BuyButton", "-", {{}, Kit::WideButton});
    _buyButton = buy.button;
    _price = buy.label;
}

void SeasonPassPurchasePopup::Set(std::string_view entry)
{
    Initialize();
    _live = true;
    _elapsed = 0.0f;
    const SeasonPassSnapshot snapshot = SyncPass();
    // The season is pinned at opening, so that Refresh closes the popup once another season
    // replaces it.
    _season = snapshot.SeasonId;
    _entry = std::string(entry);
    Report(entry, "view", snapshot.Level);
    _buyButton->Rebind([this] { Buy(); });
    _closeButton->Rebind([this] { Close(); });
    Refresh();
}

bool SeasonPassPurchasePopup::Refresh()
{
    const SeasonPassSnapshot snapshot = SyncPass();
    // Reaching premium also ends here, which is how a delivered purchase closes the popup.
    if (!snapshot.IsUnlocked || snapshot.IsPremium || _season.empty() || snapshot.SeasonId != _season)
    {
        _live = false;
        _buyButton->SetInteractable(false);
        Close();
        return false;
    }
    _timer->SetText(SeasonPassPanel::RemainingText(snapshot.EndUnix - Server::ServerTime::NowUnix()));
    _livesPerk->SetText(Loc::Get(LocKey::Pass_LivesBonus, PremiumHeartCap, PlayerData::MaxHeart()));
    const Store::IIapService& iap = Store::StoreRuntime::Iap();
    const std::string price = iap.GetPrice(PassProduct);
    _price->SetText(price.empty() ? Loc::Get(LocKey::Common_Unavailable) : Store::BuyButtonText(iap, PassProduct));
    const bool canBuy = !price.empty() && iap.CanPurchase(PassProduct);
    _buyButton->SetInteractable(canBuy);
    return canBuy;
}

void SeasonPassPurchasePopup::Buy()
{
    // Checked again at the click, because the season or the price may have changed since the last
    // timed refresh.
    if (!_live || !Refresh())
        return;
    if (_entry)
        Report(*_entry, "click", SyncPass().Level);
    Store::StoreRuntime::Iap().Buy(PassProduct, Store::ShopLocation::SeasonPassPopup);
    Refresh();
}

void SeasonPassPurchasePopup::OnUpdate()
{
    if (!_live)
        return;
    // Unscaled time keeps the countdown and the purchase check going while the game's time is
    // paused.
    _elapsed += Time::UnscaledDelta();
    if (_elapsed < RefreshSeconds)
        return;
    _elapsed = 0.0f;
    Refresh();
}

void SeasonPassPurchasePopup::OnRelease()
{
    _live = false;
    if (_entry && PlayerData::IsInitialized())
    {
        // A player who has premium by now did not turn the offer down, so no close is reported.
        if (const SeasonPassSnapshot snapshot = SyncPass(); !snapshot.IsPremium)
            Report(*_entry, "close", snapshot.Level);
    }
    // With the entry gone, a further release reports nothing until Set runs again.
    _entry.reset();
    UI_Popup::OnRelease();
}
} // namespace Pourwell::SeasonPass
