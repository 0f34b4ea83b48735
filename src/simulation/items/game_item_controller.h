#pragma once

#include "base/event.h"
#include "simulation/items/game_item_session.h"

namespace Pourwell::Core
{
/// Uses the player's items: the freeze at once, the others on the container that is tapped next. An item is spent only
/// after its effect has succeeded. The session and the stock must outlive it.
class GameItemController
{
public:
    GameItemController(IGameItemSession& session, IItemStock& inventory, float freezeSeconds, float fillSeconds,
                       float vacuumSeconds);

    /// Carries the item now waiting for a target, or None.
    Event<DiruItemType> TargetModeChanged;

    static bool IsConsumableItem(DiruItemType item) { return DiruItemTypes::IsReal(item); }

    DiruItemType SelectedItem() const { return _selected; }
    int GetCount(DiruItemType item) const { return _inventory.GetCount(item); }
    bool CanUse(DiruItemType item) const { return IsConsumableItem(item) && GetCount(item) > 0; }
    bool HasAnyTarget(DiruItemType item) const { return _session.HasAnyItemTarget(item); }
    bool IsValidTarget(int containerId) const;
    std::optional<ItemBlockReason> GetTargetBlockReason(DiruItemType item, int containerId) const;

    /// An item's button was pressed. Pressing the selected one again cancels it.
    ItemUseResult RequestItem(DiruItemType item);
    ItemUseResult TryUseTarget(int containerId) { return TryUseTarget(_selected, containerId); }
    ItemUseResult TryUseTarget(DiruItemType item, int containerId);
    void CancelTargetMode() { SetSelected(DiruItemType::None); }

private:
    void SetSelected(DiruItemType item);
    bool Apply(DiruItemType item, int containerId);
    ItemUseResult CompleteUse(DiruItemType item, bool effectSucceeded);

    IGameItemSession& _session;
    IItemStock& _inventory;
    float _freezeSeconds;
    float _fillSeconds;
    float _vacuumSeconds;
    DiruItemType _selected = DiruItemType::None;
};
} // namespace Pourwell::Core
