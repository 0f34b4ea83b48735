#pragma once

#include "simulation/items/diru_item_type.h"

namespace Pourwell
{
/// Something that items can be taken from one at a time.
class IItemInventory
{
public:
    virtual ~IItemInventory() = default;

    virtual int GetCount(Core::DiruItemType item) = 0;
    virtual bool TryConsume(Core::DiruItemType item) = 0;
};

/// The player record's item counts by item. It raises no event; the store's inventory does.
class PlayerDataItemInventory : public IItemInventory
{
public:
    /// What there is of every item while the player record is not open.
    static constexpr int NoSaveCount = 99;

    static int Count(Core::DiruItemType item);
    static void SetCount(Core::DiruItemType item, int count);

    int GetCount(Core::DiruItemType item) override { return Count(item); }
    bool TryConsume(Core::DiruItemType item) override;
};
} // namespace Pourwell
