/*
 * Builds the purchase popup's controls with empty texts and no item picture, all of which Refresh
 * fills once Set has chosen the item. It must therefore run before Initialize and Set.
 */
#include "game_scene/ui/popups/item_purchase_popup.h"
#include "localization/loc.h"
#include "ui/kit/kit.h"

namespace Pourwell::Game
{
void ItemPurchasePopup::BuildLayout()
{
    const Kit::PopupFrame frame = Kit::Popup(RootRect(), {.size = {900, 1000}});
    // The frame's own title shows the item's name, so no title key is passed.
    _nameText = frame.title;
    _closeButton = frame.closeButton;

    Kit::Rays(frame.card, {0, 80}, 450);
    _icon = Kit::Picture(frame.card, "Icon", {}, {{0, 80}, {310, 310}});
    _amountText = Kit::Text(frame.card, "Amount", {}, {{190, -30}, {200, 120}}, 100, Tone::Gold);
    _descriptionText = Kit::Paragraph(frame.card, "Description", {}, {{0, 28}, {730, 140}, Anchor::Bottom}, 50);

    const Kit::ButtonParts buy =
        Kit::IconTextButton(frame.footer, "BuyButton", "common/coin", {}, {{}, Kit::HalfButton});
    _buyButton = buy;
    _costText = buy.label;
    // Shares its position with the buy button until ShowButtonPair separates them.
    _adButton = Kit::IconTextButton(frame.footer, "AdButton", "common/ad", Kit::Key(LocKey::Common_Free),
                                    {{}, Kit::HalfButton}, Tone::Violet);
}
} // namespace Pourwell::Game
