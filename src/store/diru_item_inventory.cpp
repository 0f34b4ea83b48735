/*
 * Keeps item counts in the player record and tells listeners when one changes. Add and TryConsume
 * both read through GetCount, which repairs a negative count, and raise the event only after the
 * new count is stored, so a listener that reads it back sees the new value.
 */
#include "store/diru_item_inventory.h"

#include "app/economy/player_data_item_inventory.h"
#include "app/player/player_data.h"
#include "base/numbers.h"
#include "engine/system/engine_state.h"

namespace Pourwell::Store
{
using Core::DiruItemType;

PlayerDataDiruItemInventoryRepository& PlayerDataDiruItemInventoryRepository::Shared()
{
    return EngineState<PlayerDataDiruItemInventoryRepository>();
}

int PlayerDataDiruItemInventoryRepository::GetCount(DiruItemType item)
{
    if (!IsRealItem(item))
        throw RangeError("item is not one of the real items.");
    PlayerData::Initialized();
    // A negative stored count is overwritten with 0, so callers can rely on a count of at least 0.
    if (PlayerDataItemInventory::Count(item) < 0)
        PlayerDataItemInventory::SetCount(item, 0);
    return PlayerDataItemInventory::Count(item);
}

void PlayerDataDiruItemInventoryRepository::Add(DiruItemType item, int amount)
{
    const int count = GetCount(item);
    // Since count is not negative, the subtraction cannot overflow, whereas testing count + amount
    // could.
    if (amount < 0 || amount > MaxInt - count)
        throw RangeError("amount is negative or makes the count overflow.");
    if (amount == 0)
        return;
    PlayerDataItemInventory::SetCount(item, count + amount);
    CountChanged.Raise(item);
}

bool PlayerDataDiruItemInventoryRepository::TryConsume(DiruItemType item, int amount)
{
    // The item is checked before GetCount, which would throw for it; here a bad item is merely
    // refused.
    if (!IsRealItem(item) || amount <= 0 || GetCount(item) < amount)
        return false;
    PlayerDataItemInventory::SetCount(item, GetCount(item) - amount);
    CountChanged.Raise(item);
    return true;
}

void PlayerDataDiruItemInventoryRepository::NotifyCommittedCountChange(DiruItemType item) const
{
    CountChanged.RaiseGuardedAs("[Mailbox] item listener failed", item);
}
} // namespace Pourwell::Store
