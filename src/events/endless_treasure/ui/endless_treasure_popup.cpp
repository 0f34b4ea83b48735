/*
 * Shows the ladder and turns taps, purchases and the passing of time into changes of the path. Set
 * subscribes, renders and plays the entrance; once that and the opening are both over, pending
 * unlocks are played and then an offer may open by itself. A free claim and a granted purchase
 * meet in Advance, which moves the path one cell and then renders again. The last snapshot decides
 * what taps do, and _presentLockedFrom holds back the look of cells whose unlocking hasn't been
 * played yet, with 0 for none. Release cancels the animations before it drops this state.
 */
#include "events/endless_treasure/ui/endless_treasure_popup.h"

#include "app/root/game_services.h"
#include "engine/canvas/label.h"
#include "events/common/ui/ruruzuza_zirur_reward_details.h"
#include "events/endless_treasure/endless_treasure_offer.h"
#include "events/endless_treasure/endless_treasure_runtime.h"
#include "events/endless_treasure/ui/endless_treasure_cell_view.h"
#include "events/endless_treasure/ui/endless_treasure_offer_popup.h"
#include "events/endless_treasure/ui/endless_treasure_path_view.h"
#include "events/endless_treasure/ui/endless_treasure_unlock_fx.h"
#include "store/store_runtime.h"
#include "store/ui/promo/message_bottle_otter_view.h"
#include "ui/effects/reward_sounds.h"
#include "ui/reward_fly/reward_display_hold.h"
#include "ui/reward_fly/reward_fly.h"
#include "ui/ui_safe_area.h"
#include "ui/widgets/ui_button.h"

namespace Pourwell::EndlessTreasure
{
namespace
{
constexpr float UnlockPunch = 0.08f;
// The body isn't made lower than this; on a smaller safe area the whole popup is scaled down
// instead.
constexpr float MinHeight = 1660.0f;
/// Above and below the popup, for the title's ribbon and the screen's edges.
constexpr float ScreenMargin = 300.0f;
/// Above and below the popup at its least, for the title's ribbon with a little air: where a safe area has less, the
/// popup shrinks.
constexpr float LeastMargin = 240.0f;

EndlessTreasureService& Service()
{
    return EndlessTreasureRuntime::Service();
}

std::string PriceOf(const EndlessTreasureSlotModel& model)
{
    std::string price = Store::StoreRuntime::Iap().GetPrice(model.ProductId);
    // The store's price may be empty, and the offer's own price for the product stands in for it.
    return price.empty() ? EndlessTreasureOffer::FallbackPrice(model.ProductId) : price;
}

/// What the store's product gives, in the order of the items; none without a catalog entry.
std::optional<Pourwell::Reward> ContentsOf(Store::IAPProductID product)
{
    const Store::StoreProductEntry* entry = Store::StoreRuntime::Catalog().Find(product);
    if (!entry)
        return std::nullopt;
    Pourwell::Reward reward{.Gold = entry->Gold, .UnlimitedHeartMinutes = entry->UnlimitedHeartMinutes};
    for (const Core::DiruItemType item : Core::DiruItemTypes::All)
    {
        if (const int count = entry->GetItemCount(item); count >= 1)
            reward.Items.push_back({item, count});
    }
    return reward;
}
} // namespace

void EndlessTreasurePopup::Set()
{
    Initialize();
    Wire();
    // Removed before it is added, so that a second Set on the same popup doesn't leave two
    // handlers.
    Store::StoreRuntime::Rewards().Granted.Remove(this);
    Store::StoreRuntime::Rewards().Granted.Add(this, &EndlessTreasurePopup::OnGranted);
    Store::StoreRuntime::Iap().AvailabilityChanged.Remove(this);
    Store::StoreRuntime::Iap().AvailabilityChanged.Add(this, &EndlessTreasurePopup::OnAvailabilityChanged);
    Service().TrackOpen();
    // Read before Render, which needs it to show the cells about to unlock as still locked.
    // Without an effect to reveal them they appear unlocked at once.
    _presentLockedFrom = _unlockFx ? Service().PendingUnlocks().first : 0;
    _opened = false;
    _entered = false;
    Render();
    // Comes after Render, because the entrance moves the cells that the layout has placed and
    // activated.
    _path->PlayEnter([this] {
        if (_otter)
            _otter->Play(OtterCelebrate, true);
        _entered = true;
        AfterEntrance();
    });
}

void EndlessTreasurePopup::Wire()
{
    // Done once for the popup's life: the button, path and cells are its own parts and stay when
    // it is released, so a second wiring would handle each tap twice.
    if (std::exchange(_wired, true))
        return;
    _closeButton->SetEvent(this, &EndlessTreasurePopup::Close);
    _path->ViewportChanged.Add(this, &EndlessTreasurePopup::Render);
    for (const Ref<EndlessTreasureCellView>& cell : _path->Cells())
    {
        cell->Tapped.Add(this, &EndlessTreasurePopup::OnCellTapped);
        cell->InfoTapped.Add(this, &EndlessTreasurePopup::OnInfoTapped);
    }
}

void EndlessTreasurePopup::OnOpenComplete()
{
    _opened = true;
    AfterEntrance();
}

void EndlessTreasurePopup::AfterEntrance()
{
    // Called both when the popup has opened and when the path has entered, in whichever order they
    // end; the later call passes. Clearing _entered keeps the follow-up from running twice.
    if (!_opened || !_entered)
        return;
    _entered = false;
    // When unlocks do play, their own completion tries the offer, so it mustn't open here on top
    // of them.
    if (!TryPlayUnlocks())
        TryAutoOffer();
}

bool EndlessTreasurePopup::IsUnlocking() const
{
    return _unlockFx && _unlockFx->IsPlaying();
}

// Brings everything in line with the service. The order matters: the screen fit sets the path
// area's height, that height decides how many slots fit, and their count sets the size of the
// window that is laid out. Laying out also finishes a running path animation, which is why the
// timed update stays away during one.
void EndlessTreasurePopup::Render()
{
    _details->Hide();
    _snapshot = Service().Sync();
    RefreshTimer(*_snapshot);
    FitToScreen();
    const int count = _path->FitToViewport();
    const std::vector<OptionalSlotModel> window =
        EndlessTreasureLadderPresenter::Window(*_snapshot, Service().Ladder(), count, _presentLockedFrom);
    _path->Layout(window,
                  [this](EndlessTreasureCellView& view, const OptionalSlotModel& model) { BindCell(view, model); });
}

void EndlessTreasurePopup::FitToScreen()
{
    // A taller safe area gives the path more room, and the path more slots; a notch above or a bar below moves the
    // popup off the screen's middle, to the middle of what remains.
    _safeArea->Object().Get<UiSafeArea>()->Apply();
    // The middle of what the insets leave: with 100 cut off above and 40 below, the body moves by
    // (40 - 100) / 2 = -30.
    _body->SetAnchoredPosition({0.0f, (_safeArea->OffsetMin().y + _safeArea->OffsetMax().y) / 2.0f});
    // Full size from a safe height of 1900 up; a height of 1710 gives a scale of 0.9.
    const float scale = std::min(1.0f, _safeArea->Height() / (MinHeight + LeastMargin));
    SetRestScale({scale, scale});
    const float height = std::max(MinHeight, _safeArea->Height() - ScreenMargin);
    // Growth is measured from the current height, so repeated renders don't add up. A safe height
    // of 2200 asks for 1900; from a body of 1660 that is 240 more, given equally to the card and
    // the path area so that the space around the path stays the same.
    const float grow = height - _body->Height();
    if (std::abs(grow) < 0.5f)
        return;
    _body->SetHeight(height);
    _card->SetHeight(_card->Height() + grow);
    _pathArea->SetHeight(_pathArea->Height() + grow);
}

void EndlessTreasurePopup::BindCell(EndlessTreasureCellView& view, const OptionalSlotModel& model) const
{
    view.Bind(model, _icons, PriceOf, ContentsOf);
}

void EndlessTreasurePopup::RefreshTimer(const EndlessTreasureSnapshot& snapshot)
{
    _timerText->SetText(EndlessTreasureLadderPresenter::RemainingLabel(snapshot.RemainingSeconds));
}

void EndlessTreasurePopup::OnUpdate()
{
    // A tick during an animation is skipped, and a later one catches up.
    if (!_ticker.Tick() || _path->IsAnimating())
        return;
    const EndlessTreasureSnapshot now = Service().Snapshot();
    // While the week and the pending paid cell are unchanged, updating the countdown is enough.
    // Otherwise the cells themselves may differ and are rendered anew.
    if (_snapshot && now.WeekId == _snapshot->WeekId && now.PendingPaidCell == _snapshot->PendingPaidCell)
        RefreshTimer(now);
    else
        Render();
}

// Returns true when the effect has started, and its completion then renders and tries the offer.
// On false the caller has to go on by itself.
bool EndlessTreasurePopup::TryPlayUnlocks()
{
    if (_presentLockedFrom == 0 || !_unlockFx || _path->IsAnimating())
        return false;
    const auto [from, to] = Service().PendingUnlocks();
    // Marked before the effect plays, so that closing the popup midway doesn't bring the same
    // unlocks back. The range has to be read before this.
    Service().MarkUnlocksPresented();
    EndlessTreasureUnlockFx::Cells cells;
    for (int k = 0; k < _path->VisibleSlots() && from > 0; ++k)
    {
        const Ref<EndlessTreasureCellView> view = _path->AtSlot(k);
        // Unlocks outside the slots in use get no effect: with 4 to 9 pending and cells 3 to 8 on
        // the path, 4 to 8 are played.
        if (view && view->Object().IsActiveSelf() && view->Cell() >= from && view->Cell() <= to)
            cells.push_back(view);
    }
    if (cells.empty())
    {
        // Nothing on the path to reveal, so the locked look is dropped and the cells are shown as
        // they are.
        _presentLockedFrom = 0;
        Render();
        return false;
    }
    _unlockFx->Play(
        cells, [this](EndlessTreasureCellView& view) { OnCellUnlocked(view); },
        [this] {
            _presentLockedFrom = 0;
            Render();
            TryAutoOffer();
        });
    return true;
}

void EndlessTreasurePopup::OnCellUnlocked(EndlessTreasureCellView& view)
{
    // Moves the boundary past this cell, so that a render in the middle of the effect keeps it
    // unlocked and leaves the later ones locked.
    _presentLockedFrom = view.Cell() + 1;
    // Bound to the plain model, without the presenter's locked look.
    if (_snapshot)
        BindCell(view, EndlessTreasureLadderPresenter::ModelFor(view.Cell(), *_snapshot, Service().Ladder()));
    Tween::KillAll(view.Object(), true);
    Tween::PunchScale(view.Object(), {UnlockPunch, UnlockPunch}, 0.25f, 6, 0.6f).Unscaled();
}

void EndlessTreasurePopup::TryAutoOffer()
{
    if (!_snapshot || _path->IsAnimating())
        return;
    // The service decides whether the front cell's offer may open unasked; the path must be at
    // rest first, as the front cell changes with an advance.
    if (Service().ShouldAutoShowOffer(_snapshot->FrontCell()))
        OpenOffer(_snapshot->FrontCell());
}

void EndlessTreasurePopup::OpenOffer(int position)
{
    const Ref<EndlessTreasureOfferPopup> offer = GameServices::UI().OpenPopup<EndlessTreasureOfferPopup>();
    if (!offer)
        return;
    // The offer gets the same target as claimed rewards, so bought goods fly to the otter as well
    // while it is shown.
    if (const auto otter = OtterFlyTarget())
        offer->Set(position, otter->first, otter->second);
    else
        offer->Set(position);
}

// The point is in the otter's own local space, its centre plus an offset. None when there is no
// otter or it is hidden, and rewards then go to their counters.
std::optional<std::pair<Ref<UiRect>, Vec2>> EndlessTreasurePopup::OtterFlyTarget() const
{
    if (!_otter)
        return std::nullopt;
    const Ref<UiRect> rect = _otter->Object().Get<UiRect>();
    if (!rect || !rect->Object().IsActiveInHierarchy())
        return std::nullopt;
    return std::pair{rect, rect->LocalRect().Center() + _otterFlyTargetOffset};
}

void EndlessTreasurePopup::OnCellTapped(int position)
{
    _details->Hide();
    // Ignored while cells move or unlock, because what is drawn then may not match the snapshot.
    if (_path->IsAnimating() || IsUnlocking() || !_snapshot)
        return;
    const OptionalSlotModel model = EndlessTreasureLadderPresenter::ModelFor(position, *_snapshot, Service().Ladder());
    if (!model)
        return;
    switch (model->State)
    {
    case EndlessTreasureCellState::Locked:
        return ShakeLock(position);
    case EndlessTreasureCellState::Purchasable:
        return OpenOffer(position);
    case EndlessTreasureCellState::Claimable:
        return Claim();
    case EndlessTreasureCellState::Claimed:
        return;
    }
}

void EndlessTreasurePopup::ShakeLock(int position)
{
    // A cell's position on the ladder isn't its slot, so the slots in use are searched for the
    // view that shows it.
    for (int k = 0; k < _path->VisibleSlots(); ++k)
    {
        const Ref<EndlessTreasureCellView> view = _path->AtSlot(k);
        if (!view || view->Cell() != position)
            continue;
        if (const Ref<UiRect> lock = view->LockBadge())
        {
            // Ends a shake still running from an earlier tap, so that quick taps don't pile up
            // rotations.
            Tween::KillAll(lock->Object(), true);
            Tween::PunchRotation(lock->Object(), 18.0f, 0.4f, 10, 0.6f).Unscaled();
        }
    }
}

void EndlessTreasurePopup::OnInfoTapped(EndlessTreasureCellView& view)
{
    if (_path->IsAnimating() || IsUnlocking())
        return;
    _details->Show(view.BundleEntries(), view.InfoTarget());
}

void EndlessTreasurePopup::Claim()
{
    // Only the front cell can be claimed, whichever claimable cell was tapped.
    const int position = _snapshot->FrontCell();
    // The view and the reward are taken before the claim, while this cell is still the front one.
    const Ref<EndlessTreasureCellView> view = _path->AtSlot(0);
    const Pourwell::Reward reward = Service().Ladder().CellAt(position).Reward;
    const EndlessTreasureCommandResult result = Service().Claim(position);
    // A refused claim means the snapshot may be out of date, so everything is read again.
    if (!result.Succeeded)
        return Render();
    RewardClaimSfx::Play();
    // The flight starts before Advance, while the claimed cell still stands at the head.
    if (view)
        FlyClaimed(view->Rect(), reward);
    Advance(result.Snapshot);
}

void EndlessTreasurePopup::FlyClaimed(const Ref<UiRect>& from, const Pourwell::Reward& reward) const
{
    const RewardFlyRequests requests = RewardFlyPlan::ForRewardDisplay(reward);
    // Into the otter's paws while it stands here; else each to its counter.
    if (const auto otter = OtterFlyTarget())
        return RewardFly::PlayTo(from, requests, otter->first, otter->second);
    // Both callbacks share the hold: it is told of each arrival and released when the flight is
    // over.
    const auto hold = RewardDisplayHold::Begin(reward.Gold, RewardFlyPlan::SpriteCountForGold(reward.Gold), false);
    RewardFly::Play(
        from, requests, [hold] { hold->Release(); },
        [hold](const RewardFlyRequest& request) { hold->OnArrived(request); });
}

void EndlessTreasurePopup::Advance(const EndlessTreasureSnapshot& after)
{
    _snapshot = after;
    RefreshTimer(after);
    const int visible = _path->VisibleSlots();
    const OptionalSlotModel entering = EndlessTreasureLadderPresenter::Present(
        EndlessTreasureLadderPresenter::ModelFor(after.Claimed + visible, after, Service().Ladder()),
        _presentLockedFrom);
    _path->PlayAdvance(
        entering, [this](EndlessTreasureCellView& cell, const OptionalSlotModel& model) { BindCell(cell, model); },
        [this, completed = after.IsCompleted()] {
            if (completed)
                return Close();
            Render();
            if (!TryPlayUnlocks())
                TryAutoOffer();
        });
}

void EndlessTreasurePopup::OnGranted(Store::IAPProductID product)
{
    if (!EndlessTreasureOffer::IsProduct(product) || !_snapshot)
        return;
    const int position = Service().Ladder().PositionOf(product);
    const EndlessTreasureSnapshot after = Service().Snapshot();
    // Animates just when the grant claimed the very cell this popup shows in front: with cell 7 at
    // the head, its product was granted and 7 cells are now claimed. A grant that doesn't fit that
    // picture is rendered without the move.
    if (position != 0 && position == _snapshot->FrontCell() && after.Claimed == position)
    {
        // Set before Advance, so that the entering cell already has the locked look if it belongs
        // to the new unlocks.
        _presentLockedFrom = _unlockFx ? Service().PendingUnlocks().first : 0;
        return Advance(after);
    }
    Render();
    TryPlayUnlocks();
}

void EndlessTreasurePopup::OnRelease()
{
    _details->Hide();
    _unlockFx->Cancel();
    // Drops the pending completion, which would otherwise render or open an offer from a popup
    // being released.
    _path->Cancel();
    _presentLockedFrom = 0;
    _snapshot.reset();
    // These events belong to the store and not to the popup, so they are unsubscribed here, while
    // the popup's own wiring stays.
    Store::StoreRuntime::Rewards().Granted.Remove(this);
    Store::StoreRuntime::Iap().AvailabilityChanged.Remove(this);
    UI_Popup::OnRelease();
}
} // namespace Pourwell::EndlessTreasure
