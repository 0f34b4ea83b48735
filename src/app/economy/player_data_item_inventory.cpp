/*
 * Pairs each board item with its counter in the player record, to read it, write it or take one.
 * Count and SetCount must cover the same items, because TryConsume reads through one and writes
 * through the other.
 */
#include "app/economy/player_data_item_inventory.h"

#include "app/player/player_data.h"

namespace Pourwell
{
using Core::DiruItemType;

int PlayerDataItemInventory::Count(DiruItemType item)
{
    if (!PlayerData::IsInitialized())
        return NoSaveCount;
    switch (item)
    {
    case DiruItemType::FreezeTimer:
        return PlayerData::FreezeItemCount();
    case DiruItemType::Split:
        return PlayerData::SplitItemCount();
    case DiruItemType::FocusedFill:
        return PlayerData::FocusedFillItemCount();
    case DiruItemType::Vacuum:
        return PlayerData::VacuumItemCount();
    // An item without a counter counts as none, so TryConsume refuses it.
    default:
        return 0;
    }
}

void PlayerDataItemInventory::SetCount(DiruItemType item, int count)
{
    if (!PlayerData::IsInitialized())
        return;
    switch (item)
    {
    case DiruItemType::FreezeTimer:
        return PlayerData::SetFreezeItemCount(count);
    case DiruItemType::Split:
        return PlayerData::SetSplitItemCount(count);
    case DiruItemType::FocusedFill:
        return PlayerData::SetFocusedFillItemCount(count);
    case DiruItemType::Vacuum:
        return PlayerData::SetVacuumItemCount(count);
    default:
        return;
    }
}

// While the record is not open, Count answers 99 and SetCount writes nothing, so the take succeeds
// and lowers no count.
bool PlayerDataItemInventory::TryConsume(DiruItemType item)
{
    const int count = Count(item);
    if (count < 1)
        return false;
    SetCount(item, count - 1);
    return true;
}
} // namespace Pourwell
