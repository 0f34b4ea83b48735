#pragma once

#include "app/dev_action_result.h"
#include "store/diru_item_inventory.h"

namespace Pourwell
{
/// The developer's edits of the player record. Each is checked and then saved; one whose save fails stays in memory.
class DevPlayerDataActions
{
public:
    /// Over the game's inventory, with a forced save.
    DevPlayerDataActions();
    DevPlayerDataActions(Store::IDiruItemInventoryRepository& items, std::function<void()> save);

    DevActionResult SetGold(int value);
    DevActionResult SetHeart(int value);
    DevActionResult SetItemCount(Core::DiruItemType item, int value);
    DevActionResult SetAdsRemoved(bool removed);

private:
    DevActionResult MutateAndSave(const std::function<void()>& mutation, std::string success, std::string failure);
    bool TryChangeCount(Core::DiruItemType item, int value);

    Store::IDiruItemInventoryRepository& _items;
    std::function<void()> _save;
};
} // namespace Pourwell
