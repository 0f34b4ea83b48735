/*
 * Makes a product card in two steps: a panel of the final size with its tag, then the contents.
 * CreateUnfilled stores the product's entry in the card, and Fill takes it out again, so the
 * contents are built only once. Build picks one of three layouts, for coin packs, ad removal and
 * bundles, by the same tests that CardSizeOf uses for the panel. The tone, emblem and tag come
 * from a table by product, so most of a new product's look is set there.
 */
#include "localization/loc.h"
#include "store/ui/common/offer_kit.h"
#include "store/ui/shop/ui_store_product_card.h"

namespace Pourwell::Store
{
namespace
{
constexpr float BundleHeight = 430.0f;
constexpr float SheetHeight = 240.0f;
constexpr float NoAdsHeight = 260.0f;
constexpr Vec2 GoodSize{128.0f, 168.0f};
// Shared by both wide layouts; BuildNoAds then moves the button up.
constexpr Kit::Box WideBuyButton{{-36, 42}, {310, 116}, Anchor::BottomRight};

/// What sets a wide card apart from its neighbours.
struct CardLook
{
    // These defaults are the look of a product that the table does not name: blue, with no emblem
    // and no tag.
    Tone tone = Tone::Blue;
    /// Beside the title.
    std::string_view emblem;
    std::string_view badgeKey;
};

CardLook LookOf(IAPProductID id)
{
    using enum IAPProductID;
    // Built once, at the first call. The looks hold views and not strings, so their text must live
    // as long as the table, as literals do.
    static const std::map<IAPProductID, CardLook> looks{
        {ktl_starter_bundle, {Tone::Gold, "common/gift", LocKey::Common_Hot}},
        {ktl_halloween_pack_2026, {Tone::Violet, "store/pumpkin"}},
        {ktl_christmas_pack_2026, {Tone::Red, "store/bell"}},
        {ktl_no_ads_bundle, {Tone::Violet, "common/no_ads"}},
        {ktl_no_ads, {Tone::Violet}},
        {ktl_large_bundle, {Tone::Blue, {}, LocKey::Common_Popular}},
        {ktl_mega_bundle, {Tone::Red}},
        {ktl_ultimate_bundle, {Tone::Gold, {}, LocKey::Common_BestValue}},
    };
    const auto found = looks.find(id);
    return found != looks.end() ? found->second : CardLook{};
}

// The entry's own picture comes first; without one, the amount of gold picks a pile of coins.
std::string ArtworkOf(const StoreProductEntry& entry)
{
    return entry.Artwork.empty() ? Kit::CoinPileKey(entry.Gold) : entry.Artwork;
}

// True only if removing ads is all that the product gives. One that also has rewards needs slots
// for them, and so becomes a bundle.
bool IsNoAdsCard(const StoreProductEntry& entry)
{
    return entry.Section != StoreSection::Coins && entry.GrantsAdsRemove && entry.ToReward().IsEmpty();
}

// Must agree with the choice in Build, as the list is laid out with this size before the contents
// exist: 322 by 440 for coins, 1000 by 260 for ad removal and 1000 by 430 for a bundle.
Vec2 CardSizeOf(const StoreProductEntry& entry)
{
    if (entry.Section == StoreSection::Coins)
        return UI_StoreProductCard::CoinCardSize;
    return {UI_StoreProductCard::WideCardWidth, IsNoAdsCard(entry) ? NoAdsHeight : BundleHeight};
}
} // namespace

UI_StoreProductCard& UI_StoreProductCard::Create(UiRect& parent, const StoreProductEntry& entry)
{
    UI_StoreProductCard& card = CreateUnfilled(parent, entry);
    card.Fill();
    return card;
}

UI_StoreProductCard& UI_StoreProductCard::CreateUnfilled(UiRect& parent, const StoreProductEntry& entry)
{
    const CardLook look = LookOf(entry.ProductId);
    UiRect& panel = Kit::Panel(parent, EnumName(entry.ProductId), {{}, CoinCardSize}, look.tone);
    panel.SetSize(CardSizeOf(entry));
    auto& card = panel.Add<UI_StoreProductCard>(entry.ProductId);
    // From here on IsFilled answers false. A bind before this would reach for widgets that do not
    // exist yet.
    card._unfilledEntry = entry;
    // It stands out above the card, so that the list knows all of the card's height before the card is filled.
    if (!look.badgeKey.empty())
    {
        const Label& tag =
            Kit::Badge(panel, "Badge", Kit::Key(std::string(look.badgeKey)), {{-40, 22}, {250, 64}, Anchor::TopRight});
        // The label's parent is kept, so that the whole badge moves to the front later and not
        // just its text.
        card._tag = tag.GetRect().Parent()->Object();
    }
    return card;
}

void UI_StoreProductCard::Fill(const std::function<void(UI_StoreProductCard&)>& decorate)
{
    // A second call does nothing, and its decorate is not run either.
    if (IsFilled())
        return;
    // The entry is taken out before Build runs, so the card already counts as filled while it is
    // built and decorated.
    Build(*std::exchange(_unfilledEntry, std::nullopt));
    if (decorate)
        decorate(*this);
    ShowBindings();
}

void UI_StoreProductCard::Build(const StoreProductEntry& entry)
{
    if (entry.Section == StoreSection::Coins)
        BuildCoinPack(entry);
    else if (IsNoAdsCard(entry))
        BuildNoAds(entry);
    else
        BuildBundle(entry);
    // The tag was made before the contents, which would otherwise cover it.
    if (_tag)
        _tag->SetAsLastSibling();
    // The card may have been enabled before it had a title, so the text is set here as well.
    LocalizeTitle();
}

void UI_StoreProductCard::BuildCoinPack(const StoreProductEntry& entry)
{
    UiRect& sheet = Kit::Card(GetRect(), "Sheet", {{0, -20}, {CoinCardSize.x - 40, 268}, Anchor::Top});
    _goldSlot = RewardTile::CreateForGold(sheet, {{0, 4}, {256, 236}});
    // Replaces the tile's picture; the amount beside it comes later, from BindRewards.
    _goldSlot.icon->SetSpriteKey(ArtworkOf(entry));
    BuildBuyButton({{0, 38}, {CoinCardSize.x - 56, 106}, Anchor::Bottom});
}

void UI_StoreProductCard::BuildBundle(const StoreProductEntry& entry)
{
    const CardLook look = LookOf(_productId);
    UiRect& sheet = Kit::Card(GetRect(), "Sheet", {{0, -24}, {WideCardWidth - 48, SheetHeight}, Anchor::Top});
    _goldSlot = RewardTile::CreateForGold(sheet, {{20, 4}, {250, 216}, Anchor::Left});
    _goldSlot.icon->SetSpriteKey(ArtworkOf(entry));

    UiRect& goods = Kit::Well(sheet, "Goods", {{-18, 4}, {660, 192}, Anchor::Right});
    goods.Add<RowLayout>();
    // One slot for each item type there is, but no slot belongs to a type: BindRewards gives it a
    // picture and a count, or hides it.
    for (int slot = 0; slot < CountOf(Core::DiruItemTypes::All); ++slot)
        _itemSlots.push_back({RewardTile::Create(goods, Format("Item{0}", slot), nullptr, {{}, GoodSize})});
    _unlimitedHeartSlot = RewardTile::Create(goods, "UnlimitedHeart", RewardIcons().heart, {{}, GoodSize});

    // Makes _title, which the emblem's branch below moves.
    BuildFooter(entry, look.tone);
    if (!look.emblem.empty())
    {
        Kit::Picture(GetRect(), "Emblem", look.emblem, {{36, 44}, {116, 116}, Anchor::BottomLeft});
        // Only the left edge moves, from 48 to 166. The emblem ends at 36 + 116 = 152, which
        // leaves a gap of 14.
        _title->GetRect().SetOffsetMin(_title->GetRect().OffsetMin() + Vec2{118, 0});
    }
}

void UI_StoreProductCard::BuildFooter(const StoreProductEntry& entry, Tone tone)
{
    // Kept in English because LocalizeTitle looks up the translation from it at each change of
    // language. The label itself starts empty.
    _englishTitle = entry.DisplayName;
    _title = Kit::Text(GetRect(), "Title", {}, {{48, 54}, {584, 96}, Anchor::BottomLeft}, 60, tone)
                 .SetAlign(TextAlign::Left);
    BuildBuyButton(WideBuyButton);
}

void UI_StoreProductCard::BuildNoAds(const StoreProductEntry& entry)
{
    const Tone tone = LookOf(_productId).tone;
    Kit::Picture(GetRect(), "Emblem", "common/no_ads", {{32, 10}, {180, 180}, Anchor::Left});
    BuildFooter(entry, tone);
    // Overrides the place at the bottom left that BuildFooter gave the title, to leave room for
    // the description under it.
    _title->GetRect().Place(Anchor::Left, {226, 62}, {410, 84});
    Kit::Text(GetRect(), "Desc", Kit::Key(LocKey::Store_RemoveAdsDesc), {{226, -30}, {410, 100}, Anchor::Left}, 38,
              tone)
        .SetWrap(true)
        .SetAlign(TextAlign::Left);
    // 260 * 0.5 + 6 = 136, measured from the card's bottom, where WideBuyButton anchors it.
    // BuildFooter must have made the button by now.
    UiRect::Of(_buyButton->Object()).SetAnchoredY(NoAdsHeight * 0.5f + 6);
}

// Each layout must call this, as the binding code uses the button, price and spinner of a filled
// card without a check.
void UI_StoreProductCard::BuildBuyButton(const Kit::Box& box)
{
    const Kit::ButtonParts buy = Kit::TextButton(GetRect(), "BuyButton", {}, box);
    _buyButton = buy;
    _price = buy.label;
    _loading = Kit::Spinner(buy.slab.GetRect(), {0, 7}, 66).Object();
}
} // namespace Pourwell::Store
