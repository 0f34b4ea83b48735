#include "events/endless_treasure/ui/endless_treasure_offer_popup.h"

#include "engine/canvas/label.h"
#include "events/endless_treasure/endless_treasure_offer.h"
#include "events/endless_treasure/endless_treasure_runtime.h"
#include "localization/loc_key.h"
#include "store/store_runtime.h"
#include "store/ui/common/offer_kit.h"
#include "ui/effects/ambient_motions.h"
#include "ui/effects/popup_entrances.h"
#include "ui/widgets/ui_button.h"

namespace Pourwell::EndlessTreasure
{
namespace
{
EndlessTreasureService& Service()
{
    return EndlessTreasureRuntime::Service();
}
} // namespace

void EndlessTreasureOfferPopup::BuildLayout()
{
    const Frame frame = BuildFrame(LocKey::EndlessTreasure_Title, "store/backdrop/sea", Tone::Violet);
    Kit::Rays(frame.scene, {0, -20}, 540, Color::Hex(0xfff3b8, 0.9f));
    UiRect& chest = Store::OfferKit::Deco(frame.scene, "common/chest_open", {0, -20}, 380);
    chest.Add<UI_FloatBob>(8.0f);
    BuildRewards(frame.tray);
    _decoBurst = Object().Add<UI_PopupDecoBurst>(
        chest,
        std::vector<Ref<UiRect>>{Store::OfferKit::Deco(frame.scene, "endless_treasure/key", {-280, 150}, 130, 18),
                                 Store::OfferKit::Deco(frame.scene, "common/coin", {280, 170}, 100),
                                 Store::OfferKit::Deco(frame.scene, "common/star", {-270, -150}, 90, -14),
                                 Store::OfferKit::Deco(frame.scene, "common/coin", {270, -130}, 110)});
}

void EndlessTreasureOfferPopup::Set(int cell)
{
    _cell = cell;
    SetProduct(Service().Ladder().CellAt(cell).ProductId);
    PromoOfferPopup::Set();
    Service().TrackOffer(cell, false);
    Service().MarkOfferShown(cell);
}

void EndlessTreasureOfferPopup::Refresh()
{
    PromoOfferPopup::Refresh();
    // Without the store's price the ladder's own stands in.
    if (const Ref<Label> price = _buyButton->Object().GetInChildren<Label>(); price && price->Text().empty())
        price->SetText(EndlessTreasureOffer::FallbackPrice(ProductId()));
    if (!Service().CanPurchase(_cell))
        _buyButton->SetInteractable(false);
}

void EndlessTreasureOfferPopup::OnPurchaseClicked()
{
    Service().TrackOffer(_cell, true);
}
} // namespace Pourwell::EndlessTreasure
