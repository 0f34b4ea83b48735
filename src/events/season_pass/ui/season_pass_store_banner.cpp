/*
 * Builds the shop's season pass card and keeps it in step with the pass. BuildLayout makes the
 * card, hidden at first; Refresh then syncs the pass and keeps the outcome in _available and
 * _premium. Refresh runs on enabling, about once a second from OnUpdate, and again on a tap. The
 * two flags decide whether the card shows, what it says and which popup Open brings up.
 */
#include "events/season_pass/ui/season_pass_store_banner.h"

#include "app/player/player_data.h"
#include "app/root/game_services.h"
#include "engine/canvas/label.h"
#include "engine/scene/time.h"
#include "events/season_pass/season_pass_runtime.h"
#include "events/season_pass/ui/season_pass_panel.h"
#include "events/season_pass/ui/season_pass_purchase_popup.h"
#include "localization/loc.h"
#include "localization/loc_text.h"
#include "store/ui/shop/ui_lobby_store_panel.h"
#include "ui/kit/kit.h"
#include "ui/ui_manager.h"

namespace Pourwell::SeasonPass
{
namespace
{
constexpr float RefreshSeconds = 1.0f;
constexpr float CardWidth = 1000.0f;
} // namespace

// Must run before Refresh, which uses _card and _buttonLabel without a check; only _tagline is
// allowed to be missing there.
void SeasonPassStoreBanner::BuildLayout(UiRect& section)
{
    UiRect& card = Kit::Panel(section, "SeasonPassBanner", {{}, {CardWidth, Height}}, Tone::Violet);
    _card = card;
    Kit::Rays(card, {-340, 14}, 330, Color::Hex(0xfff3b8, 0.9f));
    Kit::Picture(card, "Ticket", "season_pass/ticket", {{-340, 14}, {240, 240}});
    Kit::Text(card, "Title", Kit::Key(LocKey::Pass_Title), {{140, 96}, {640, 90}}, 72, Tone::Violet);
    Label& tagline = Kit::Text(card, "Desc", Kit::Key(LocKey::Pass_InfoDesc), {{140, 22}, {640, 62}}, 42, Tone::Violet);
    tagline.SetColor(Color::Hex(0xffe066));
    // Kept as a LocText because Refresh swaps its key, whereas the button's text is written
    // directly.
    _tagline = tagline.Object().Get<LocText>();
    const Kit::ButtonParts button = Kit::TextButton(card, "PassButton", Kit::Key(LocKey::Store_Activate),
                                                    {{-36, 42}, {340, 112}, Anchor::BottomRight});
    button.button.AddEvent([this] { Open(); });
    _buttonLabel = button.label;
    Kit::MakeButton(card).SetOptions({.pressAnimation = false}).AddEvent([this] { Open(); });
    // Agrees with _available, which starts false, so the first Refresh that finds the pass
    // unlocked counts as a change.
    card.Object().SetActive(false);
}

void SeasonPassStoreBanner::Refresh()
{
    // Stays empty until the player's data is ready, which counts as locked below.
    std::optional<SeasonPassSnapshot> snapshot;
    if (PlayerData::IsInitialized())
        snapshot = SeasonPassRuntime::Service().Sync(PlayerData::ClearLevel());
    const bool wasAvailable = std::exchange(_available, snapshot && snapshot->IsUnlocked);
    // The snapshot is read only when _available is true, and that proves it is not empty.
    _premium = _available && snapshot->IsPremium;
    _card->Object().SetActive(_available);
    // The store is told only when the card comes or goes, not at each refresh. By then
    // IsAvailable() and the card already give the new state.
    if (_available != wasAvailable)
    {
        if (const Ref<Store::UI_LobbyStorePanel> store = Object().Get<Store::UI_LobbyStorePanel>())
            store->RefreshSpecialSection();
    }
    _buttonLabel->SetText(Loc::Get(_premium ? LocKey::Store_ViewPass : LocKey::Store_Activate));
    // Once bought, the card no longer invites the player to activate the pass, but to enjoy what it gives.
    const std::string tagline = _premium ? LocKey::Pass_PurchaseDesc2 : LocKey::Pass_InfoDesc;
    if (_tagline && _tagline->Key() != tagline)
        _tagline->SetKey(tagline);
}

void SeasonPassStoreBanner::OnUpdate()
{
    _elapsed += Time::UnscaledDelta();
    if (_elapsed < RefreshSeconds)
        return;
    // Starts again from zero, so what ran over the second is dropped: a frame that brings 0.99 to
    // 1.02 does not shorten the next wait.
    _elapsed = 0.0f;
    Refresh();
}

void SeasonPassStoreBanner::Open()
{
    if (!_available)
        return;
    // The flags may be a second old, so a tap syncs first. The pass may have locked since, hence
    // the second check, or been bought, which changes the popup.
    Refresh();
    if (!_available)
        return;
    if (_premium)
    {
        if (const Ref<SeasonPassPanel> panel = GameServices::UI().OpenPopup<SeasonPassPanel>())
            panel->Set(SeasonPassPanel::EntryBanner);
        return;
    }
    if (const Ref<SeasonPassPurchasePopup> purchase = GameServices::UI().OpenPopup<SeasonPassPurchasePopup>())
        purchase->Set(SeasonPassPurchasePopup::EntryStore);
}
} // namespace Pourwell::SeasonPass
