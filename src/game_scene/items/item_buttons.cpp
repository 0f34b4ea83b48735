/*
 * Keeps the HUD's item buttons in line with what the session, the tutorials and the inventory
 * allow, and answers their clicks. Events refresh all buttons at once, and a poll in real time
 * catches targets that change without an event. A click passes the same IsAllowed test as the
 * display before the item is requested. If the request fails for lack of stock, the shop opens
 * with the stage paused, and closing it leads to the resume.
 */
#include "game_scene/items/item_buttons.h"

#include "app/root/game_services.h"
#include "engine/scene/time.h"
#include "engine/tasks/wait.h"
#include "game_scene/input/game_input_controller.h"
#include "game_scene/items/stage_items.h"
#include "game_scene/tutorials/gimmick_tutorial.h"
#include "game_scene/tutorials/item_tutorial.h"
#include "game_scene/ui/hud/ui_game_hud.h"
#include "game_scene/ui/popups/item_purchase_popup.h"
#include "simulation/session/game_session.h"

namespace Pourwell::Game
{
using Core::DiruItemType;

void ItemButtons::OnCreate()
{
    _hud = _stage.Get<StageItems>().Hud();
    if (!_hud)
        return;
    _hud->ItemClicked.Add(this, &ItemButtons::OnHudItemClicked);
    _stage.PlayStateChanged.Add(this, &ItemButtons::RefreshItemInteractability);
    // A container is no target while it is held, which it is at the start.
    _stage.Input->DragEnded.Add(this, &ItemButtons::RefreshItemInteractability);
    StageItems::Inventory().CountChanged.Add(this, &ItemButtons::RefreshItemInteractability);
    _stage.Ticked.Add(this, &ItemButtons::RefreshWhenTargetsChanged);
}

bool ItemButtons::IsItemInputAvailable() const
{
    using enum InputBlock;
    const auto blocks = [this](InputBlock reason) { return _stage.IsBlockedBy(reason); };
    const Core::GameSession* session = _stage.Session();
    // The null test must stay first. A running item tutorial opens the bar even before the session
    // has started, while a gimmick tutorial closes it in any case.
    return session && !session->IsTimerPaused() &&
           std::ranges::none_of(std::array{Finished, VacuumSweep, StageEntry, BoardTransition}, blocks) &&
           (session->IsStarted() || _stage.Get<ItemTutorial>().IsActive()) && !_stage.Get<GimmickTutorial>().IsActive();
}

bool ItemButtons::IsAllowed(DiruItemType item) const
{
    const auto& tutorial = _stage.Get<ItemTutorial>();
    return IsItemInputAvailable() && !tutorial.IsItemLocked(item) && (!tutorial.IsActive() || tutorial.Teaches(item));
}

bool ItemButtons::IsWorthPressing(DiruItemType item) const
{
    // An item with a count of zero stays pressable, because the press leads to the shop.
    if (_stage.Get<ItemTutorial>().IsActive() || StageItems::Inventory().GetCount(item) < 1)
        return true;
    const Core::GameSession& session = *_stage.Session();
    // Freezing the timer needs no target; it is pointless only while the timer is already frozen.
    return item == DiruItemType::FreezeTimer ? !session.IsTimerFrozen() : session.HasAnyItemTarget(item);
}

bool ItemButtons::IsInteractable(DiruItemType item) const
{
    // The order matters: IsAllowed is false without a session, and IsWorthPressing dereferences
    // the session.
    return IsAllowed(item) && IsWorthPressing(item);
}

void ItemButtons::RefreshItemInteractability()
{
    if (!_hud || !_stage.Board)
        return;
    const auto& tutorial = _stage.Get<ItemTutorial>();
    for (std::size_t index = 0; index < Core::DiruItemTypes::All.size(); ++index)
    {
        const DiruItemType item = Core::DiruItemTypes::All[index];
        _hud->SetItemLocked(item, tutorial.IsItemLocked(item), tutorial.UnlockLevel(item));
        _hud->SetItemCount(item, StageItems::Inventory().GetCount(item));
        _shownInteractable[index] = IsInteractable(item);
        _hud->SetItemInteractable(item, _shownInteractable[index]);
    }
}

/// A block that fills, or one that drains the last grains of a colour, can leave an item with nothing to act on, or
/// give it something again; the button follows within a moment, so that one that looks usable also is.
void ItemButtons::RefreshWhenTargetsChanged()
{
    _sinceTargetCheck += Time::UnscaledDelta();
    // The time keeps adding up while the HUD or the board is absent, so the first check after they
    // appear comes at once.
    if (_sinceTargetCheck < TargetCheckSeconds || !_hud || !_stage.Board)
        return;
    _sinceTargetCheck = 0.0f;
    for (std::size_t index = 0; index < Core::DiruItemTypes::All.size(); ++index)
    {
        // One difference is enough to stop, since the refresh covers all the buttons.
        if (IsInteractable(Core::DiruItemTypes::All[index]) != _shownInteractable[index])
            return RefreshItemInteractability();
    }
}

void ItemButtons::OnHudItemClicked(DiruItemType item)
{
    const auto& tutorial = _stage.Get<ItemTutorial>();
    // During the item tutorial a click counts only at the step that asks for an item, so later
    // steps cannot select it again.
    if (!IsAllowed(item) || (tutorial.IsActive() && tutorial.Step() != DiruItemTutorialStep::SelectItem))
        return;
    if (_stage.Get<StageItems>().Request(item).FailureReason() == Core::ItemBlockReason::NoInventory)
        OpenItemShop(item);
    else
        RefreshItemInteractability();
}

void ItemButtons::OpenItemShop(DiruItemType item)
{
    const Ref<ItemPurchasePopup> popup = GameServices::UI().OpenPopup<ItemPurchasePopup>();
    if (!popup)
        return;
    popup->Set(item, _stage.LevelIndex(), _stage.Policy.TracksAnalytics);
    // A resume still waiting from an earlier visit must not cut into this one.
    _delayedResume.Stop();
    Time::SetScale(0.0f);
    _stage.SetBlocked(InputBlock::Paused, true);
    // After a purchase the stage stays paused for the delay; otherwise it resumes as soon as the
    // popup closes.
    popup->OnClosed.Add(this, [this, popup] {
        if (popup->HasCompletedPurchase())
            _delayedResume = StartRoutine(ResumeAfterItemPurchaseDelay());
        else
            ResumeAfterItemShop();
    });
}

Routine ItemButtons::ResumeAfterItemPurchaseDelay()
{
    // The time scale is zero here, so a wait in scaled time would not end.
    co_await Wait::RealSeconds(ItemPurchaseResumeDelaySeconds);
    // A popup that the player has opened meanwhile resumes the stage when it closes.
    if (!GameServices::UI().GetLatestPopup())
        ResumeAfterItemShop();
}

void ItemButtons::ResumeAfterItemShop()
{
    const DiruItemTutorialStep step = _stage.Get<ItemTutorial>().Step();
    // Time runs again after the shop, but the board stays blocked while the tutorial is at a step
    // other than choosing a target.
    const bool tutorialHoldsBoard =
        step != DiruItemTutorialStep::Inactive && step != DiruItemTutorialStep::SelectTarget;
    Time::SetScale(1.0f);
    _stage.SetBlocked(InputBlock::Paused, tutorialHoldsBoard);
}
} // namespace Pourwell::Game
