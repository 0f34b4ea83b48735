/*
 * Shows one item with its coin price and buys it through the shop. BuildLayout makes the widgets
 * with placeholder texts, and Set must follow to give them an item and to start listening for gold
 * changes. From then until OnDisable a change of gold runs Refresh, so the price colour keeps up
 * with the balance.
 */
#include "account/ui/profile_item_purchase_popup.h"

#include "account/profile/profile_runtime.h"
#include "account/ui/message_layout.h"
#include "account/ui/profile_item_cell.h"
#include "app/player/player_data_event.h"
#include "localization/loc.h"
#include "localization/loc_text.h"

namespace Pourwell::Profile
{
void ProfileItemPurchasePopup::BuildLayout()
{
    const Kit::PopupFrame frame = Kit::Popup(RootRect(), {.title = "-", .size = {900, 1040}});
    _titleText = frame.title;
    frame.closeButton->SetEvent(this, &ProfileItemPurchasePopup::Close);
    Kit::Rays(frame.card, {0, 80}, 520);
    _icon = Kit::Picture(frame.card, "Icon", {}, {{0, 80}, {300, 300}});
    Kit::Paragraph(frame.card, "Text_Desc", Kit::Key(LocKey::Profile_BuyWithCoinsDesc), {{0, -220}, {720, 150}});

    const Kit::ButtonParts buy =
        Kit::IconTextButton(frame.footer, "Button_Buy", "common/coin", "0", Account::OnlyButtonBox);
    buy.button.SetEvent(this, &ProfileItemPurchasePopup::OnBuy);
    _costText = buy.label;
}

void ProfileItemPurchasePopup::Set(const ProfileItemDefinition& item)
{
    _item = item;
    _icon->SetSpriteKey(item.Icon);
    // GetOrAdd lets a second Set on the same popup change the key of the component already there.
    _titleText->Object().GetOrAdd<LocText>().SetKey(item.Kind == ProfileItemKind::Frame ? LocKey::Profile_Frame
                                                                                        : LocKey::Profile_Avatar);
    PlayerDataEvent::GoldValueChange.Add(this, &ProfileItemPurchasePopup::Refresh);
    Refresh();
}

void ProfileItemPurchasePopup::OnDisable()
{
    PlayerDataEvent::GoldValueChange.Remove(this);
    UI_Popup::OnDisable();
}

void ProfileItemPurchasePopup::Refresh()
{
    const int price = ProfileRuntime::Shop().GetSale(_item).CoinPrice;
    _costText->SetText(Format("{0:N0}", price)).SetColor(PriceColor(price));
}

void ProfileItemPurchasePopup::OnBuy()
{
    // Lack of gold is the one result that keeps the popup open. Once the player has gained gold,
    // Refresh repaints the price and the purchase can be tried again.
    if (ProfileRuntime::Shop().TryBuy(_item) != ProfileItemBuyResult::InsufficientGold)
        Close();
    else if (const std::function<void()>& openStore = ProfileHooks::Get().openStoreForGold)
        openStore();
}
} // namespace Pourwell::Profile
