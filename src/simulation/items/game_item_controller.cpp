/*
 * Turns item buttons and container taps into effects on the session, with at most one item waiting
 * for a target. The freeze in RequestItem and the targeted items in TryUseTarget go through the
 * same steps: stock, block reason, effect, and last CompleteUse, which takes one item from the
 * stock. Other items pressed in RequestItem are only selected.
 */
#include "simulation/items/game_item_controller.h"

#include "base/log.h"

namespace Pourwell::Core
{
namespace
{
ItemUseResult Rejected(std::optional<ItemBlockReason> reason = {})
{
    return ItemUseResult(ItemUseOutcome::Rejected, reason);
}

// Called only after CanUse has failed, so a real item that gets here has run out; None is refused
// without a reason.
ItemUseResult RejectedAsUnusable(DiruItemType item)
{
    return GameItemController::IsConsumableItem(item) ? Rejected(ItemBlockReason::NoInventory) : Rejected();
}
} // namespace

GameItemController::GameItemController(IGameItemSession& session, IItemStock& inventory, float freezeSeconds,
                                       float fillSeconds, float vacuumSeconds)
    : _session(session), _inventory(inventory), _freezeSeconds(freezeSeconds), _fillSeconds(fillSeconds),
      _vacuumSeconds(vacuumSeconds)
{
}

bool GameItemController::IsValidTarget(int containerId) const
{
    return CanUse(_selected) && !GetTargetBlockReason(_selected, containerId);
}

std::optional<ItemBlockReason> GameItemController::GetTargetBlockReason(DiruItemType item, int containerId) const
{
    if (item == DiruItemType::FocusedFill)
        return _session.GetFocusedFillBlockReason(containerId);
    if (item == DiruItemType::Split)
        return _session.GetSplitBlockReason(containerId);
    // The session answers only yes or no for the vacuum, so a refusal becomes InvalidTarget, as it
    // does for items that take no target.
    if (item == DiruItemType::Vacuum && _session.CanUseVacuum(containerId))
        return std::nullopt;
    return ItemBlockReason::InvalidTarget;
}

ItemUseResult GameItemController::RequestItem(DiruItemType item)
{
    if (!CanUse(item))
        return RejectedAsUnusable(item);
    if (item == DiruItemType::FreezeTimer)
    {
        const std::optional<ItemBlockReason> reason = _session.GetFreezeTimerBlockReason();
        return reason ? Rejected(reason) : CompleteUse(item, _session.TryFreezeTimer(_freezeSeconds));
    }
    // Pressing Split twice selects it and then cancels it, while pressing Vacuum when Split is
    // waiting switches over. Neither spends anything.
    const bool cancels = item == _selected;
    SetSelected(cancels ? DiruItemType::None : item);
    return ItemUseResult(cancels ? ItemUseOutcome::Cancelled : ItemUseOutcome::Targeting);
}

ItemUseResult GameItemController::TryUseTarget(DiruItemType item, int containerId)
{
    if (!CanUse(item))
        return RejectedAsUnusable(item);
    const std::optional<ItemBlockReason> reason = GetTargetBlockReason(item, containerId);
    return reason ? Rejected(reason) : CompleteUse(item, Apply(item, containerId));
}

void GameItemController::SetSelected(DiruItemType item)
{
    // The new value is stored before the event goes out, so a listener that asks SelectedItem gets
    // it. Setting the same item again raises nothing.
    if (std::exchange(_selected, item) != item)
        TargetModeChanged.Raise(item);
}

bool GameItemController::Apply(DiruItemType item, int containerId)
{
    if (item == DiruItemType::Split)
        return _session.TrySplitContainer(containerId);
    if (item == DiruItemType::FocusedFill)
        return _session.TryStartFocusedFill(containerId, _fillSeconds, /*sweep=*/true);
    // Only the vacuum is left here, because TryUseTarget has already refused the freeze and None.
    return _session.TryStartVacuum(containerId, _vacuumSeconds);
}

ItemUseResult GameItemController::CompleteUse(DiruItemType item, bool effectSucceeded)
{
    if (!effectSucceeded)
    {
        Log::Error("[GameItemController] {0} effect failed without a block reason.", item);
        return Rejected();
    }
    if (!_inventory.TryConsume(item, 1))
    {
        Log::Error("[GameItemController] {0} inventory consumption failed after its effect succeeded.", item);
        return Rejected();
    }
    // A freeze used while Split waits for its target leaves that selection alone.
    if (item == _selected)
        CancelTargetMode();
    return ItemUseResult(ItemUseOutcome::Applied);
}
} // namespace Pourwell::Core
