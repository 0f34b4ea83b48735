/*
 * Builds the shop's nodes: a backdrop, a scrolling list of four sections, and the awning and
 * header that lie over the list's top. BuildLayout stores the filling mode first, then makes the
 * list and its sections, and the header last. BuildSections keeps each section in _sections,
 * places titles and banners, and then hands the catalog's products to AddCard. There a card is
 * either filled at once or left in _unfilledCards, at its full size, to be filled later.
 */
#include "app/feature/feature_registry.h"
#include "engine/canvas/scroll_view.h"
#include "freecash/ui/free_cash_state_views.h"
#include "freecash/ui/free_cash_store_banner.h"
#include "lobby/ui/ui_currency_info.h"
#include "localization/loc.h"
#include "store/store_runtime.h"
#include "store/ui/common/offer_kit.h"
#include "store/ui/shop/black_friday_coin_section.h"
#include "store/ui/shop/store_banners.h"
#include "store/ui/shop/ui_lobby_store_panel.h"
#include "store/ui/shop/ui_store_product_card.h"

namespace Pourwell::Store
{
namespace
{
constexpr float HeaderHeight = 170.0f;
constexpr float AwningHeight = 110.0f;
/// The header goes on above the safe area, behind a notch.
constexpr float HeaderSkirt = 400.0f;
constexpr float CardGap = 26.0f;

// The height of 0 is only a start: the fitter takes it from the column's children, so a section
// grows with its cards.
UiRect& Section(UiRect& content, StoreSection section)
{
    UiRect& rect = Kit::Node(content, EnumName(section) + "Section", {{}, {UI_StoreProductCard::WideCardWidth, 0}});
    rect.Add<ColumnLayout>(StackOptions{.spacing = CardGap, .alignment = Anchor::Top});
    rect.Add<SizeFitter>(Fit::Height);
    return rect;
}

UiRect& CoinGrid(UiRect& section)
{
    UiRect& grid = Kit::Node(section, "Cards", {{}, {UI_StoreProductCard::WideCardWidth, 0}});
    // Three cards and two gaps fill the row exactly: 3 * 322 + 2 * 17 = 1000, the width of a wide
    // card. A change to either card size has to keep this sum.
    grid.Add<GridLayout>(
        GridOptions{.cellSize = UI_StoreProductCard::CoinCardSize, .spacing = {17, CardGap}, .columns = 3});
    grid.Add<SizeFitter>(Fit::Height);
    return grid;
}
} // namespace

UiRect& UI_LobbyStorePanel::BuildLayout(float bottomInset, CardFilling filling)
{
    // Set before BuildSections, since AddCard reads it for every card.
    _filling = filling;
    Kit::Fill(GetRect(), "Backdrop").Add<Image>("store/backdrop/shop");
    UiRect& safeArea = Kit::SafeArea(GetRect());
    // The top padding lets the first section start below the awning, which hangs over the list.
    const Insets padding{.bottom = 130, .top = AwningHeight};
    _scrollRect =
        Kit::ScrollList(Kit::Fill(safeArea, "Scroll", {.bottom = bottomInset, .top = HeaderHeight}), 44, padding);
    BuildSections(*_scrollRect->Content());
    return BuildHeader(safeArea);
}

UiRect& UI_LobbyStorePanel::BuildHeader(UiRect& safeArea)
{
    // At 10 - 170 = -160 the awning's top 10 units lie behind the header, and the other 100 hang
    // over the list. The padding of 110 leaves the first section 10 units clear when the list is
    // at its top.
    Image& awning =
        safeArea.CreateChild("Awning").StretchAcross(1, 10 - HeaderHeight, AwningHeight).Add<Image>("store/awning");
    // Touches go through to the cards and the list beneath.
    awning.SetType(ImageType::Tiled).SetHitTarget(false);
    _awning = awning.GetRect();

    UiRect& header = safeArea.CreateChild("Header").StretchAcross(1, 0, HeaderHeight);
    Kit::Fill(header, "Backing", {.top = -HeaderSkirt}).Add<Image>("store/header");
    Kit::Text(header, "Title", Kit::Key(LocKey::Store_Title), {{0, 4}, {360, 120}}, 88, Tone::Blue);
    _currencyInfo = Lobby::UI_CurrencyInfo::Create(header, {{56, 4}, Lobby::UI_CurrencyInfo::UsualSize, Anchor::Left});
    return header;
}

void UI_LobbyStorePanel::BuildSections(UiRect& content)
{
    using enum StoreSection;
    // The list shows the sections in this order. All four must exist before the headings, banners
    // and cards below are put in them.
    for (const StoreSection section : {Starter, NoAds, Bundles, Coins})
        _sections[section] = Section(content, section);
    OfferKit::Heading(*_sections[Starter], "Title", Kit::Key(LocKey::Store_SpecialOffer), Tone::Red);
    OfferKit::Heading(*_sections[NoAds], "Title", Kit::Key(LocKey::NoAds_Title), Tone::Violet);
    OfferKit::Heading(*_sections[Bundles], "Title", Kit::Key(LocKey::Store_Bundles), Tone::Green);
    // Banners are added before any product, so they stand above the section's cards.
    Object().Add<BlackFridayStoreBanner>().BuildLayout(*_sections[Starter]);
    Object().Add<SeasonGiftStoreBanner>().BuildLayout(*_sections[Starter]);
    // Each build returns the check that tells whether its banner has something to show, and the
    // panel keeps it for later.
    for (const StoreOfferBanner& banner : FeatureRegistry::StoreOfferBanners())
        _featureBannersAvailable.push_back(banner.build(Object(), *_sections[Starter]));
    _freeCashBanner =
        FreeCash::FreeCashStoreBanner::Create(Object(), *_sections[Starter], [this] { RefreshSpecialSection(); });

    _coinBonus = Object().Add<BlackFridayCoinSection>();
    _coinBonus->BuildTitles(*_sections[Coins]);
    FreeCash::FreeCashBanner::Create(*_sections[Coins], FreeCash::FreeCashBannerPlacement::CoinShop,
                                     {{}, {UI_StoreProductCard::WideCardWidth, 200}});
    // Made after the titles and the banner, so the grid comes below them in the section's column.
    UiRect& coinGrid = CoinGrid(*_sections[Coins]);
    for (const StoreProductEntry& entry : StoreRuntime::Catalog().LobbyProducts())
    {
        // Coin packs go in the grid, not straight in the section. A product of a section that has
        // no node here gets no card; the contains check also keeps operator[] from adding an empty
        // reference to the map.
        if (entry.Section == Coins)
            AddCard(coinGrid, entry);
        else if (_sections.contains(entry.Section))
            AddCard(*_sections[entry.Section], entry);
    }
}

void UI_LobbyStorePanel::AddCard(UiRect& parent, const StoreProductEntry& entry)
{
    const UnfilledCard unfilled{UI_StoreProductCard::CreateUnfilled(parent, entry),
                                entry.Section == StoreSection::Coins};
    if (_filling == CardFilling::AtOnce)
        FillCard(unfilled);
    else
        _unfilledCards.push_back(unfilled);
}
} // namespace Pourwell::Store
