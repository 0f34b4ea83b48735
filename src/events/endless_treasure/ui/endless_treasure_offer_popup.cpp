/*
 * Shows the offer for one paid cell, sells it and sends the bought goods flying to their target.
 * BuildLayout makes the tiles for all goods once; Set then picks the cell and its product, fills
 * the tiles, prepares the burst and records the showing. From there Refresh keeps the price and
 * button in step with the service and the store, on a ticker and after a purchase starts.
 * OnGranted closes the popup and presents the goods. The tiles, their pictures and their amounts
 * are matched by index alone.
 */
#include "events/endless_treasure/ui/endless_treasure_offer_popup.h"

#include "base/number_format.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "events/endless_treasure/endless_treasure_offer.h"
#include "events/endless_treasure/endless_treasure_runtime.h"
#include "events/endless_treasure/ui/endless_treasure_reward_burst.h"
#include "localization/loc_key.h"
#include "store/store_runtime.h"
#include "store/ui/common/store_purchase.h"
#include "store/ui/showcase/purchase_complete_presenter.h"
#include "ui/kit/kit.h"
#include "ui/reward_fly/reward_fly.h"
#include "ui/reward_fly/reward_fly_plan.h"
#include "ui/widgets/ui_button.h"

namespace Pourwell::EndlessTreasure
{
namespace
{
/// The popup of two rows of goods; one row takes less height.
constexpr Vec2 PopupSize{900.0f, 1180.0f};
constexpr Vec2 TileSize{220.0f, 230.0f};
// From centre to centre: tiles 220 wide leave a gap of 30.
constexpr float TileStep = 250.0f;
constexpr int TilesPerRow = 3;
// Two rows of three hold the six kinds of goods: gold, four items and hearts.
constexpr int MaxRows = 2;
/// From the card's top to the chest's centre, from there to the first row's, and from one row to the next.
constexpr float ChestDrop = 132.0f;
constexpr float FirstRowDrop = 310.0f;
// Tiles 230 high leave 15 between the rows.
constexpr float RowPitch = 245.0f;
/// What a card of one row gives up: a row, less the room that it keeps under its goods.
constexpr float OneRowShrink = RowPitch - 58.0f;

EndlessTreasureService& Service()
{
    return EndlessTreasureRuntime::Service();
}

/// The items of the tiles after the gold, in their order.
constexpr std::array TileItems{Core::DiruItemType::FreezeTimer, Core::DiruItemType::Split,
                               Core::DiruItemType::FocusedFill, Core::DiruItemType::Vacuum};
} // namespace

void EndlessTreasureOfferPopup::BuildLayout()
{
    const Kit::PopupFrame frame = Kit::Popup(RootRect(), {.title = Kit::Key(LocKey::EndlessTreasure_Title),
                                                          .size = PopupSize,
                                                          .footerHeight = 230,
                                                          .tone = Tone::Violet});
    _closeButton = frame.closeButton;
    _body = frame.body;
    _card = frame.card;
    Image& rays = Kit::Rays(frame.card, {}, 520, Color::Hex(0xfff3b8, 0.9f));
    // The rays are decoration and must not take taps.
    rays.SetHitTarget(false);
    _rays = rays.GetRect();
    _flyOrigin = Kit::Picture(frame.card, "Chest", "common/chest_open", {{}, {260, 230}}).GetRect();

    std::vector<Ref<UiRect>> icons;
    std::vector<Ref<UiRect>> labels;
    // The order is gold, the items as in TileItems, then hearts. BindRewards lists its amounts in
    // the same order, so a change here must be made there too.
    const std::array<SpritePtr, TileCount> sprites{_icons.Coin,
                                                   _icons.Items.For(TileItems[0]),
                                                   _icons.Items.For(TileItems[1]),
                                                   _icons.Items.For(TileItems[2]),
                                                   _icons.Items.For(TileItems[3]),
                                                   _icons.UnlimitedHeart};
    for (int i = 0; i < TileCount; ++i)
    {
        Tile& tile = _tiles[i];
        tile.root = Kit::Well(frame.card, "Tile" + std::to_string(i), {{}, TileSize});
        tile.icon = Kit::Picture(*tile.root, "Icon", {}, {{0, 28}, {130, 130}});
        tile.icon->SetSprite(sprites[i]).SetPreserveAspect();
        tile.label = Kit::Text(*tile.root, "Amount", {}, {{0, -72}, {200, 66}}, 48, Tone::Blue);
        icons.emplace_back(tile.icon->GetRect());
        labels.emplace_back(tile.label->GetRect());
    }
    // The burst receives every tile's icon and label, including tiles that a product later hides.
    _burst = Object().Add<EndlessTreasureRewardBurst>(_flyOrigin, std::move(icons), std::move(labels),
                                                      EndlessTreasureRewardBurst::Settings{});

    const Kit::ButtonParts buy = Kit::TextButton(frame.footer, "BuyButton", {}, {{}, {460, 170}});
    _buyButton = buy.button;
    _priceText = buy.label;
    // Covers the whole popup with a hit area, so it starts inactive; left on, it would take the
    // taps meant for the buttons.
    UiRect& blocker = Kit::Fill(RootRect(), "BusyBlocker");
    blocker.Add<HitArea>();
    _busyBlocker = blocker.Object();
    blocker.SetActive(false);
}

// Must run after the layout is built, with cell a paid position on the ladder. The product is read
// first because the rewards, the price and the purchase check all depend on it.
void EndlessTreasureOfferPopup::Set(int cell, Ref<UiRect> flyTarget, Vec2 flyTargetLocalPoint)
{
    Prepare(Store::ResolveStoreAnalyticsLevel());
    _flyTarget = std::move(flyTarget);
    _flyTargetLocalPoint = flyTargetLocalPoint;
    _cell = cell;
    _product = Service().Ladder().CellAt(cell).ProductId;
    // The exchange returns false on the first call only, so showing the offer again does not add a
    // second handler and one tap stays one purchase.
    if (!std::exchange(_wired, true))
        _buyButton->SetEvent(this, &EndlessTreasureOfferPopup::OnBuy);
    BindRewards();
    _burst->Prepare();
    Refresh();
    // False records that the offer was seen; OnBuy sends true for the same cell.
    Service().TrackOffer(cell, false);
    Service().MarkOfferShown(cell);
}

void EndlessTreasureOfferPopup::BindRewards()
{
    const Store::StoreProductEntry* entry = Store::StoreRuntime::Catalog().Find(_product);
    if (!entry)
        return;
    // Same order as the sprites in BuildLayout.
    const std::array<int, TileCount> amounts{entry->Gold,
                                             entry->GetItemCount(TileItems[0]),
                                             entry->GetItemCount(TileItems[1]),
                                             entry->GetItemCount(TileItems[2]),
                                             entry->GetItemCount(TileItems[3]),
                                             entry->UnlimitedHeartMinutes};
    _tiles[0].label->SetText(FormatNumber(static_cast<std::int64_t>(amounts[0]), "N0"));
    // Tiles 1 to 4 are the items; tile 0 holds gold, and the last holds hearts, whose amount is in
    // minutes and needs its own label.
    for (int i = 1; i <= static_cast<int>(TileItems.size()); ++i)
        _tiles[i].label->SetText("x" + std::to_string(amounts[i]));
    _tiles[TileCount - 1].label->SetText(EndlessTreasureLadderPresenter::HeartLabel(amounts[TileCount - 1]));
    // The product's goods only, in rows of three.
    for (int i = 0; i < TileCount; ++i)
        _tiles[i].root->SetActive(amounts[i] > 0);
    // Has to follow the switching above, since the layout counts the tiles that are active.
    LayOutTiles();
}

void EndlessTreasureOfferPopup::LayOutTiles()
{
    std::vector<UiRect*> shown;
    for (const Tile& tile : _tiles)
    {
        // Asks for the tile's own flag, so the result does not depend on whether the popup around
        // it is active yet.
        if (tile.root->Object().IsActiveSelf())
            shown.push_back(tile.root.Get());
    }
    const int count = static_cast<int>(shown.size());
    // Rounds up: 3 tiles give 5 / 3 = 1 row, 4 give 6 / 3 = 2. With no tiles the clamp still keeps
    // one row.
    const int rows = std::clamp((count + TilesPerRow - 1) / TilesPerRow, 1, MaxRows);
    // Comes before chestY, which is measured from the card's new height.
    FitCardToRows(rows);
    // From the card's centre, as its children are placed.
    const float chestY = _card->Height() / 2.0f - ChestDrop;
    _rays->SetAnchoredPosition({0.0f, chestY});
    _flyOrigin->SetAnchoredPosition({0.0f, chestY});
    for (int i = 0; i < count; ++i)
    {
        const int row = std::min(i / TilesPerRow, rows - 1);
        // The last row may be short: of 5 tiles, row 1 holds min(3, 5 - 3) = 2.
        const int inRow = std::min(TilesPerRow, count - row * TilesPerRow);
        // Centres each row on its own count: three tiles stand at -250, 0 and 250, two at -125 and
        // 125.
        const float x = (static_cast<float>(i % TilesPerRow) - static_cast<float>(inRow - 1) / 2.0f) * TileStep;
        // The first row lies 310 below the chest's centre, the second 555.
        shown[i]->SetAnchoredPosition({x, chestY - FirstRowDrop - RowPitch * static_cast<float>(row)});
    }
}

void EndlessTreasureOfferPopup::FitCardToRows(int rows)
{
    // One row gives up 245 - 58 = 187, so the body goes from 1180 to 993.
    const float shrink = rows < MaxRows ? OneRowShrink : 0.0f;
    // The title's room over the card and the footer under it stay as they are.
    const float cardChrome = _body->Height() - _card->Height();
    // Set from the constant and not from the current height, so repeated calls do not shrink the
    // popup further.
    _body->SetHeight(PopupSize.y - shrink);
    // The body has its new height by now, while the difference was measured before either changed.
    _card->SetHeight(_body->Height() - cardChrome);
}

void EndlessTreasureOfferPopup::OnOpenComplete()
{
    // Set prepared the burst; it waits until the popup has finished opening.
    _burst->Play();
}

void EndlessTreasureOfferPopup::OnUpdate()
{
    // The cell stops being for sale when its week ends or its purchase is parked while the offer is open.
    if (_ticker.Tick())
        Refresh();
}

bool EndlessTreasureOfferPopup::CanBuy() const
{
    // The service judges the cell and the store the product; both must agree, and no purchase may
    // be running.
    return !IsBusy() && Service().CanPurchase(_cell) && Store::StoreRuntime::Iap().CanPurchase(_product);
}

void EndlessTreasureOfferPopup::Refresh()
{
    OfferPopup::Refresh();
    std::string price = Store::BuyButtonText(Store::StoreRuntime::Iap(), _product);
    // Without the store's price the ladder's own stands in.
    _priceText->SetText(price.empty() ? EndlessTreasureOffer::FallbackPrice(_product) : std::move(price));
    _buyButton->SetInteractable(CanBuy());
}

void EndlessTreasureOfferPopup::OnBuy()
{
    // The button shows the state of the last refresh, so the check is repeated at the tap.
    if (!CanBuy())
        return;
    Service().TrackOffer(_cell, true);
    Store::StoreRuntime::Iap().Buy(_product, Store::ShopLocation::PromoPopup);
    // Updates the button at once instead of waiting for the next tick.
    Refresh();
}

void EndlessTreasureOfferPopup::OnGranted(Store::IAPProductID id)
{
    // Grants of other products can arrive too and must not close this offer.
    if (id != _product)
        return;
    const Store::StoreProductEntry* entry = Store::StoreRuntime::Catalog().Find(id);
    // Measured before Close, while the chest still has its place on screen.
    const Vec2 start = RewardFly::WorldCenter(_flyOrigin ? _flyOrigin : Ref<UiRect>(GetRect()));
    Close();
    // A target that has been destroyed or hidden is dropped, and the goods then fly without one.
    const Ref<UiRect> target = _flyTarget && _flyTarget->Object().IsActiveInHierarchy() ? _flyTarget : nullptr;
    // The flight below is the fallback for when the presenter shows nothing. Without a catalogue
    // entry there is nothing to fly, and returning here also protects the dereference of entry.
    if (Store::PurchaseCompletePresenter::TryShow(entry, {target, _flyTargetLocalPoint}) || !entry)
        return;
    const RewardFlyRequests requests = RewardFlyPlan::ForStoreProduct(*entry);
    if (target)
        RewardFly::PlayTo(start, requests, target, _flyTargetLocalPoint);
    else
        RewardFly::Play(start, requests);
}

void EndlessTreasureOfferPopup::OnRelease()
{
    // The burst works on this popup's tiles, so it is stopped before the base releases the popup.
    _burst->Stop();
    OfferPopup::OnRelease();
}
} // namespace Pourwell::EndlessTreasure
