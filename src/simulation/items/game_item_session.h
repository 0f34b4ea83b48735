#pragma once

#include "simulation/items/diru_item_type.h"
#include "simulation/items/item_use_result.h"

namespace Pourwell::Core
{
/// What the items need of a board. A block reason that is absent means "allowed".
class IGameItemSession
{
public:
    virtual ~IGameItemSession() = default;

    virtual bool IsTimerFrozen() const = 0;
    virtual std::optional<ItemBlockReason> GetFreezeTimerBlockReason() const = 0;
    virtual bool TryFreezeTimer(float durationSeconds) = 0;

    bool CanSplitContainer(int containerId) const { return !GetSplitBlockReason(containerId); }
    virtual std::optional<ItemBlockReason> GetSplitBlockReason(int containerId) const = 0;
    virtual bool TrySplitContainer(int containerId) = 0;

    bool CanFocusedFill(int containerId) const { return !GetFocusedFillBlockReason(containerId); }
    virtual std::optional<ItemBlockReason> GetFocusedFillBlockReason(int containerId) const = 0;
    virtual bool TryStartFocusedFill(int containerId, float durationSeconds, bool sweep) = 0;

    virtual bool CanUseVacuum(int containerId) const = 0;
    virtual bool TryStartVacuum(int containerId, float durationSeconds) = 0;

    virtual bool HasAnyItemTarget(DiruItemType item) const = 0;
};

/// What the items need of the player's stock.
class IItemStock
{
public:
    virtual ~IItemStock() = default;

    /// Throws RangeError for what is no real item.
    virtual int GetCount(DiruItemType item) = 0;
    virtual bool TryConsume(DiruItemType item, int amount) = 0;
};
} // namespace Pourwell::Core
