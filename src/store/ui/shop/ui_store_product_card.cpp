/*
 * Keeps what a product card shows in step with what it is bound to, whether or not its contents
 * are built yet. Until the card is filled, Bind, BindAction and SetLoading only store their
 * values, and ShowBindings passes them on once Fill has made the widgets. After that the same
 * calls write to the widgets directly. The buy action is stored in both cases, and a click reads
 * it from there.
 */
#include "store/ui/shop/ui_store_product_card.h"

#include "localization/loc.h"
#include "localization/localize_provider.h"
#include "ui/widgets/ui_button.h"

namespace Pourwell::Store
{
void UI_StoreProductCard::Bind(const StoreProductEntry& entry, const std::string& price, bool canPurchase,
                               std::function<void()> buy)
{
    if (IsFilled())
    {
        _price->SetText(price);
        BindRewards(entry);
    }
    else
    {
        _priceText = price;
        _boundEntry = entry;
    }
    // Without a price the button stays off even if the product can be bought. No label is passed,
    // so the price set above remains.
    BindAction(std::move(buy), canPurchase && !price.empty());
}

void UI_StoreProductCard::BindAction(std::function<void()> action, bool interactable,
                                     const std::optional<std::string>& label)
{
    // On an unfilled card the label overwrites the price that Bind stored, so the last call wins
    // here as it does on a filled one.
    if (label && IsFilled())
        _price->SetText(*label);
    else if (label)
        _priceText = label;
    _buy = std::move(action);
    _isInteractable = interactable;
    // Lets ShowBindings tell a card whose action was bound, even to an empty one, from a card
    // never bound.
    _isActionBound = true;
    if (IsFilled())
        ShowAction();
}

void UI_StoreProductCard::SetLoading(bool loading)
{
    _isLoading = loading;
    if (IsFilled())
        _loading->SetActive(loading);
}

void UI_StoreProductCard::ShowAction()
{
    _buyButton->SetInteractable(_isInteractable).SetEvent(this, &UI_StoreProductCard::OnBuyClicked);
}

// Needs the widgets, so it runs at the end of Fill. A value that was never set leaves its widget
// as it was built.
void UI_StoreProductCard::ShowBindings()
{
    if (_isLoading)
        _loading->SetActive(*_isLoading);
    if (_priceText)
        _price->SetText(*std::exchange(_priceText, std::nullopt));
    if (_boundEntry)
        BindRewards(*std::exchange(_boundEntry, std::nullopt));
    if (_isActionBound)
        ShowAction();
}

void UI_StoreProductCard::BindRewards(const StoreProductEntry& entry)
{
    // A coin pack has no heart slot and a no-ads card has neither slot, so each is checked first.
    // Their list of item slots is empty, and the loop below does nothing.
    if (_goldSlot.root)
        _goldSlot.Show(ToString(entry.Gold, "N0"), entry.Gold > 0);
    if (_unlimitedHeartSlot.root)
        _unlimitedHeartSlot.Show(HeartTimeText(entry.UnlimitedHeartMinutes), entry.UnlimitedHeartMinutes >= 1);

    const std::vector<ItemGrant> grants = entry.ToReward().Items;
    for (int index = 0; index < CountOf(_itemSlots); ++index)
    {
        ItemSlot& slot = _itemSlots[index];
        // Grants take the slots in their own order, whatever the item. With two grants, the third
        // slot and those after it get a default grant, which clears what an earlier bind left
        // there.
        const ItemGrant grant = index < CountOf(grants) ? grants[index] : ItemGrant{};
        slot.shows = grant.Item;
        slot.tile.icon->SetSprite(RewardIcons::OfItem(grant.Item));
        slot.tile.Show(Format("x{0}", grant.Count), grant.Count >= 1);
    }
}

// 45 gives 45m, 60 gives 1h and 150 gives 2h, since the integer division drops the rest.
std::string UI_StoreProductCard::HeartTimeText(int minutes)
{
    // In whole hours, but for less than an hour, which would read as none.
    constexpr int MinutesInHour = 60;
    return minutes < MinutesInHour ? Format("{0}m", minutes) : Format("{0}h", minutes / MinutesInHour);
}

SpritePtr UI_StoreProductCard::IconFor(Core::DiruItemType item) const
{
    const auto slot = std::ranges::find(_itemSlots, item, &ItemSlot::shows);
    return slot != _itemSlots.end() ? slot->tile.icon->GetSprite() : RewardIcons::OfItem(item);
}

// The icons refer to this card, so they must not be used after it is gone.
RewardIcons UI_StoreProductCard::FlyIcons() const
{
    return {.item = [this](Core::DiruItemType item) { return IconFor(item); }};
}

void UI_StoreProductCard::OnEnable()
{
    LocalizeProvider::OnLanguageChanged.Add(this, &UI_StoreProductCard::LocalizeTitle);
    // Catches up with a language change that came while the card was disabled.
    LocalizeTitle();
}

void UI_StoreProductCard::OnDisable()
{
    LocalizeProvider::OnLanguageChanged.Remove(this);
}

void UI_StoreProductCard::LocalizeTitle()
{
    // Unfilled cards and coin packs have no title.
    if (_title)
        _title->SetText(Loc::FromEnglish(_englishTitle));
}

void UI_StoreProductCard::OnBuyClicked()
{
    // A copy, since buying binds the card anew.
    if (const std::function<void()> buy = _buy; _isInteractable && buy)
        buy();
}
} // namespace Pourwell::Store
