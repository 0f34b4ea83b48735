#pragma once

#include "base/event.h"
#include "simulation/items/game_item_session.h"

namespace Pourwell::Store
{
/// The player's counts of the four items.
class IDiruItemInventoryRepository : public Core::IItemStock
{
public:
    /// Throws RangeError for what is no real item, a negative amount, or a sum that does not fit.
    virtual void Add(Core::DiruItemType item, int amount) = 0;

    Event<Core::DiruItemType> CountChanged;
};

/// The inventory over the player record.
class PlayerDataDiruItemInventoryRepository : public IDiruItemInventoryRepository
{
public:
    /// The instance that the whole game uses, so that its listeners hear of every change.
    static PlayerDataDiruItemInventoryRepository& Shared();
    static bool IsRealItem(Core::DiruItemType item) { return Core::DiruItemTypes::IsReal(item); }

    int GetCount(Core::DiruItemType item) override;
    void Add(Core::DiruItemType item, int amount) override;
    bool TryConsume(Core::DiruItemType item, int amount) override;

    /// For a count that the mailbox has written and saved by itself. A listener's error is only logged.
    void NotifyCommittedCountChange(Core::DiruItemType item) const;
};
} // namespace Pourwell::Store
