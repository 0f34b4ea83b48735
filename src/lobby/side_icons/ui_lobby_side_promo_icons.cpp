/*
 * Builds the lobby's offer icons, decides which of them show, and opens offers by itself when the
 * lobby is entered. Refresh is the centre: enabling, a granted or restored purchase and a return
 * to the app all lead to it, and it derives the visibility of the starter and no-ads icons from
 * the clear level and ownership. The other icons refresh themselves, with a ticker here for the
 * hidden ones. BuildOfferIcons has to run before the first Refresh, which uses both stored buttons
 * without a check.
 */
#include "lobby/side_icons/ui_lobby_side_promo_icons.h"

#include "app/player/player_data.h"
#include "engine/system/preferences.h"
#include "lobby/ui/lobby_side_icon.h"
#include "lobby/ui_lobby_scene.h"
#include "localization/loc.h"
#include "platform/segments/game_segments.h"
#include "store/offers/black_friday_runtime.h"
#include "store/offers/christmas.h"
#include "store/offers/halloween_pack.h"
#include "store/offers/message_bottle.h"
#include "store/offers/permanent_offers.h"
#include "store/offers/supply_drop.h"
#include "store/store_runtime.h"
#include "store/ui/common/offer_opening.h"
#include "store/ui/icons/offer_lobby_icons.h"
#include "store/ui/promo/permanent_offer_popups.h"

namespace Pourwell::Lobby
{
namespace
{
using namespace Store;
using Analytics::NoAdsPopupTrigger;

// At most, a picture wanders 3 units sideways and 6 up or down, tilts by 5 degrees and breathes
// between 0.96 and 1.04 of its size.
constexpr Vec2 DecoDrift{3.0f, 6.0f};
constexpr float DecoTilt = 5.0f;
constexpr float DecoBreath = 0.04f;

int ClearLevel()
{
    // The lobby may ask before the player data is ready; the level then counts as 0.
    return PlayerData::IsInitialized() ? PlayerData::ClearLevel() : 0;
}

bool OwnsNoAds()
{
    return StoreRuntime::Rewards().IsOwned(IAPProductID::ktl_no_ads);
}

bool OwnsStarter()
{
    return StoreRuntime::Rewards().IsOwned(IAPProductID::ktl_starter_bundle);
}
} // namespace

void UI_LobbySidePromoIcons::MarkOffersShown()
{
    Preferences::SetInt(StarterAutoOpenKey, 1);
    HalloweenPackRuntime::MarkAutoOpened(SeasonalPackAutoOpen::LastDay);
    ChristmasRuntime::MarkAutoOpened(SeasonalPackAutoOpen::LastDay);
    BlackFridayRuntime::MarkAutoOpened();
    SupplyDropRuntime::MarkAutoOpened(SupplyDropRuntime::GetStatus());
    MessageBottleRuntime::MarkAutoOpened(MessageBottleRuntime::GetStatus());
}

void UI_LobbySidePromoIcons::BuildOfferIcons(UiRect& column)
{
    _starterIcon =
        LobbySideIcon::Create(column, "StarterIcon", "common/chest_open", Tone::Gold, Kit::Key(LocKey::Lobby_Starter))
            .button;
    _starterIcon->AddEvent([] { OpenOffer<StarterPackPopup>(StarterPackPopup::TriggerIcon); });
    _noAdsIcon =
        LobbySideIcon::Create(column, "NoAdsIcon", "common/no_ads", Tone::Violet, Kit::Key(LocKey::Common_NoAds))
            .button;
    _noAdsIcon->AddEvent([] { OpenOffer<NoAdsPopup>(NoAdsPopupTrigger::Icon); });

    OfferLobbyIcon::Create<MessageBottleLobbyIcon>(column);
    OfferLobbyIcon::Create<HalloweenPackLobbyIcon>(column);
    OfferLobbyIcon::Create<ChristmasPackLobbyIcon>(column);
    OfferLobbyIcon::Create<BlackFridayLobbyIcon>(column);
    OfferLobbyIcon::Create<SeasonGiftLobbyIcon>(column);
    OfferLobbyIcon::Create<SupplyDropLobbyIcon>(column);
}

void UI_LobbySidePromoIcons::Refresh()
{
    // Inactive icons are included, since an icon that has hidden itself could not come back
    // otherwise.
    for (const Ref<OfferLobbyIcon>& icon : Object().GetAllInChildren<OfferLobbyIcon>(Search::IncludeInactive))
        icon->Refresh();
    _noAdsIcon->SetActive(
        LobbyPromoPolicy::ShouldShow(ClearLevel(), LobbyPromoPolicy::DefaultNoAdsRevealLevel, OwnsNoAds()));
    _starterIcon->SetActive(
        LobbyPromoPolicy::ShouldShow(ClearLevel(), LobbyPromoPolicy::DefaultStarterRevealLevel, OwnsStarter()));
}

void UI_LobbySidePromoIcons::NotifyAnalyticsContextReady() const
{
    UI_LobbyScene::ResolveAnalyticsContext();
}

bool UI_LobbySidePromoIcons::TryAutoOpenStarterForLobbyEntry() const
{
    const bool shown = Preferences::GetInt(StarterAutoOpenKey) != 0;
    if (!LobbyPromoPolicy::ShouldAutoOpenStarter(ClearLevel(), LobbyPromoPolicy::DefaultStarterPopupLevel,
                                                 OwnsStarter(), shown))
        return false;
    // The flag is stored before the popup opens, so a failure while opening cannot lead to a
    // second attempt at the next entry.
    Preferences::SetInt(StarterAutoOpenKey, 1);
    Preferences::Save();
    OpenOffer<StarterPackPopup>(StarterPackPopup::TriggerAuto);
    return true;
}

bool UI_LobbySidePromoIcons::TryAutoOpenMessageBottleForLobbyEntry() const
{
    // The seasonal checks come first, so during a season the bottle's own attempt is not even
    // made.
    return !HalloweenPackRuntime::IsSalePeriod() && !ChristmasRuntime::IsActive() &&
           MessageBottleLobbyIcon::TryAutoOpenForLobbyEntry();
}

bool UI_LobbySidePromoIcons::TryAutoOpenNoAdsForLobbyEntry() const
{
    // While a panel is open, the chain below stops before OpenOffer, and MarkShown is not handed
    // on.
    const bool isDue =
        !Platform::GameSegments::NoAdsAutoPopupBlocked() && !OwnsNoAds() && NoAdsAutoPopupRuntime::IsDue();
    // Nor over a panel: a feature may show one by itself, as the streak competition does with its pending step.
    return isDue && !GameServices::UI().UIOpened() &&
           OpenOffer<NoAdsPopup>(NoAdsPopupTrigger::Auto, NoAdsAutoPopupRuntime::MarkShown);
}

void UI_LobbySidePromoIcons::OnEnable()
{
    // A purchase changes what OwnsNoAds and OwnsStarter answer, so the icons have to be decided
    // anew. OnDisable removes both handlers.
    StoreRuntime::Rewards().Granted.Add(this, &UI_LobbySidePromoIcons::Refresh);
    StoreRuntime::Rewards().Restored.Add(this, &UI_LobbySidePromoIcons::Refresh);
    Refresh();

    // The icons are the grandchildren of this object: each child is a column, and its children are
    // the icons. An icon added after this point stays still until the component is enabled again.
    std::vector<Ref<SceneObject>> icons;
    for (const SceneObject* column : Object().Children())
        std::ranges::copy(column->Children(), std::back_inserter(icons));
    _decoIdle.Bind(icons);
}

void UI_LobbySidePromoIcons::OnDisable()
{
    StoreRuntime::Rewards().Granted.Remove(this);
    StoreRuntime::Rewards().Restored.Remove(this);
    // Puts the pictures back at the poses recorded by Bind, because the next OnEnable binds again
    // and takes the poses it finds as rest.
    _decoIdle.Restore();
}

void UI_LobbySidePromoIcons::OnApplicationFocus(bool focused)
{
    // An offer may have begun or ended while the app was in the background.
    if (focused)
        Refresh();
}

void UI_LobbySidePromoIcons::OnUpdate()
{
    // Unscaled time keeps the icons moving while the game's time is slowed or stopped.
    _decoIdle.Tick(Time::UnscaledNow(), DecoDrift, DecoTilt, DecoBreath);
    if (_hiddenOffersTicker.Tick())
        RefreshHiddenOffers();
}

void UI_LobbySidePromoIcons::RefreshHiddenOffers() const
{
    // A shown icon keeps its own offer up to date once a second, and hides itself when the offer ends; a hidden one
    // cannot, so the host looks for it, and an offer that begins while the lobby is shown appears.
    for (const Ref<OfferLobbyIcon>& icon : Object().GetAllInChildren<OfferLobbyIcon>(Search::IncludeInactive))
    {
        if (!icon->Object().IsActiveSelf())
            icon->Refresh();
    }
}
} // namespace Pourwell::Lobby
