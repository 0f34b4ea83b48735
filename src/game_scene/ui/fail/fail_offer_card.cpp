/*
 * Builds and updates the card of one fail offer. Create lays out the parts with empty texts;
 * ShowGoods then fills in what the product contains, and ShowOffer its price and button state,
 * which can change on their own. The description follows the language for as long as the card is
 * enabled.
 */
#include "game_scene/ui/fail/fail_offer_card.h"

#include "app/economy/game_continue_handler.h"
#include "game_scene/ui/stage_looks.h"
#include "localization/loc.h"
#include "localization/localize_provider.h"
#include "store/reward_display.h"
#include "ui/kit/kit.h"

namespace Pourwell::Game
{
namespace
{
// The position is left at zero, since the row's layout places its children.
void AddGood(UiRect& row, std::string_view iconKey, const std::string& amount)
{
    UiRect& good = Kit::Node(row, "Good", {{}, {104, 170}});
    Kit::Picture(good, "Icon", iconKey, {{0, 22}, {100, 100}});
    Kit::Text(good, "Amount", amount, {{0, -52}, {104, 54}}, 44);
}
} // namespace

FailOfferCard& FailOfferCard::Create(UiRect& parent, Store::IAPProductID productId, Tone tone)
{
    // The panel is named after its product, and FailOfferStrip::Buy finds it by that name to learn
    // where the goods fly from.
    UiRect& panel = Kit::Panel(parent, EnumName(productId), {{}, Size}, tone);
    auto& card = panel.Add<FailOfferCard>();
    card._productId = productId;

    UiRect& sheet = Kit::Card(panel, "Sheet", {{0, -24}, {806, 206}, Anchor::Top});
    card._coins = Kit::Picture(sheet, "Coins", {}, {{-280, 16}, {200, 170}});
    card._gold = Kit::Text(sheet, "Gold", {}, {{-280, -58}, {210, 66}}, 54);
    card._goods = Kit::Node(sheet, "Goods", {{110, 0}, {550, 170}});
    card._goods->Add<RowLayout>(StackOptions{.spacing = 6});

    card._description =
        Kit::Text(panel, "Desc", {}, {{44, 48}, {460, 112}, Anchor::BottomLeft}, 42, tone).SetWrap(true);
    const Kit::ButtonParts buy = Kit::TextButton(panel, "BuyButton", {}, {{-36, 42}, {290, 122}, Anchor::BottomRight});
    card._buyButton = buy;
    card._price = buy.label;
    card._spinner = Kit::Spinner(buy.slab.GetRect(), {0, 8}, 76);
    return card;
}

void FailOfferCard::OnEnable()
{
    LocalizeProvider::OnLanguageChanged.Add(this, &FailOfferCard::LocalizeDescription);
    LocalizeDescription();
}

void FailOfferCard::OnDisable()
{
    LocalizeProvider::OnLanguageChanged.Remove(this);
}

void FailOfferCard::LocalizeDescription()
{
    // Create attaches the component before it makes this label, and OnEnable also comes here, so
    // the label may still be null.
    if (!_description)
        return;
    const std::string seconds =
        Format("<color=#FFF08A>+{0}</color>", RoundToInt(GameContinueHandler::ContinueBonusSeconds));
    _description->SetText(Loc::Get(LocKey::Fail_ContinueFreeStyled, seconds));
}

void FailOfferCard::ShowGoods(const Store::StoreProductEntry& entry)
{
    LocalizeDescription();
    _coins->SetSpriteKey(Kit::CoinPileKey(entry.Gold));
    _gold->SetText(Format("{0:N0}", entry.Gold));

    // The row is rebuilt from nothing, so a second call does not add the same goods twice.
    _goods->Object().DestroyChildren();
    for (const ItemLook& look : ItemLooks())
    {
        // Goods keep the order of ItemLooks, and an item that the product lacks gets no slot.
        if (const int count = entry.GetItemCount(look.item); count > 0)
            AddGood(*_goods, look.iconKey, Format("x{0}", count));
    }
    if (entry.UnlimitedHeartMinutes > 0)
        AddGood(*_goods, "common/heart_unlimited",
                Store::PurchaseCompleteSlots::FormatMinutes(entry.UnlimitedHeartMinutes));
}

void FailOfferCard::ShowOffer(const std::string& price, bool canPurchase, bool loading)
{
    // The price is blanked while the spinner turns in its place on the button. The button's state
    // is separate: it follows canPurchase alone.
    _price->SetText(loading ? std::string() : price);
    _spinner->SetActive(loading);
    _buyButton->SetInteractable(canPurchase);
}
} // namespace Pourwell::Game
