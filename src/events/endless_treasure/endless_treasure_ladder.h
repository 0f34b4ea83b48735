#pragma once

#include "base/numbers.h"
#include "events/endless_treasure/endless_treasure_config.h"

namespace Pourwell::EndlessTreasure
{
POURWELL_ENUM(EndlessTreasureCellState, Claimed, Claimable, Purchasable, Locked);

/// One table as the player climbs it. Positions count from 1 at the bottom, and are what the save holds; analytics get
/// the cells' numbers, which differ from them only in the old layout.
class EndlessTreasureLadder
{
public:
    EndlessTreasureLadder(const EndlessTreasureConfig& config, EndlessTreasureLadderKind kind, bool legacy);

    EndlessTreasureLadderKind Kind() const { return _kind; }
    bool IsLegacy() const { return _isLegacy; }
    int Count() const { return CountOf(_cells); }

    /// 0 off the ladder.
    int NumberAt(int position) const { return Contains(position) ? CellAt(position).Number : 0; }
    const EndlessTreasureCell& CellAt(int position) const { return _cells.at(position - 1); }
    bool Contains(int position) const { return position >= 1 && position <= Count(); }
    bool IsPaid(int position) const { return Contains(position) && CellAt(position).IsPaid; }
    /// 0 when no cell sells it.
    int PositionOf(Store::IAPProductID productId) const;
    int PaidCountThrough(int position) const;

    /// The position below the next paid cell above this one, or the top.
    int OpenedThrough(int position) const;
    int InitialOpened() const { return OpenedThrough(0); }
    int OpenedAfterPurchase(int position) const { return OpenedThrough(position); }

    EndlessTreasureCellState StateOf(int position, int opened, int claimed) const;
    bool CanPurchase(int position, int opened, int claimed) const;
    bool CanClaim(int position, int opened, int claimed) const;
    bool IsCompleted(int claimed) const { return claimed >= Count(); }

private:
    EndlessTreasureLadderKind _kind;
    bool _isLegacy;
    EndlessTreasureConfig::Table _cells;
};

namespace EndlessTreasurePurchaseRule
{
/// Opens the cells above a bought front cell, and answers whether it did. Without a synced clock the position is only
/// parked in the record.
bool Apply(EndlessTreasureSaveData& data, const EndlessTreasureLadder& ladder, int position, bool timeSynced,
           std::int64_t currentWeekId);
} // namespace EndlessTreasurePurchaseRule
} // namespace Pourwell::EndlessTreasure
