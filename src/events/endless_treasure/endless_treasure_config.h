#pragma once

#include "events/common/reward.h"
#include "events/endless_treasure/endless_treasure_save_data.h"
#include "store/iap_product_id.h"

namespace Pourwell::EndlessTreasure
{
POURWELL_ENUM(EndlessTreasureRewardKind, Gold = 1, Item, Heart, Bundle);

namespace EndlessTreasureReward
{
/// With so many of every item, and then the listed ones. Grants of nothing are dropped.
Reward Of(int gold, int heartMinutes, int everyItem, const std::vector<ItemGrant>& items = {});
/// A bundle unless it has exactly one of gold, items and hearts.
EndlessTreasureRewardKind KindOf(const Reward& reward);
} // namespace EndlessTreasureReward

namespace EndlessTreasureSegment
{
/// Basic for a name that is no ladder's.
EndlessTreasureLadderKind KindOf(std::string_view segment);
} // namespace EndlessTreasureSegment

struct EndlessTreasureCell
{
    /// In its table, from 1.
    int Number = 0;
    bool IsPaid = false;
    Store::IAPProductID ProductId{};
    /// Empty for a paid cell: its product brings the goods.
    Pourwell::Reward Reward;
};

/// The rules of the weekly ladder, with a table of cells for each kind of player.
struct EndlessTreasureConfig
{
    using Table = std::vector<EndlessTreasureCell>;

    static constexpr int CellCount = EndlessTreasureSaveData::MaxCells;
    static constexpr std::array PaidCellNumbers{3, 9, 15, 21, 27, 33, 39};

    int UnlockLevel = 0;
    std::string TimeZoneId;
    /// How long before the week's end the player is reminded.
    int DeadlineHours = 0;
    /// The basic table, which also serves every kind without one of its own.
    Table Cells;
    std::map<EndlessTreasureLadderKind, Table> KindTables;

    /// The basic cells that a week of the old layout shows.
    static std::vector<int> LegacyNumbersFor(EndlessTreasureLadderKind kind);

    const EndlessTreasureCell& CellAt(int number) const { return Cells.at(number - 1); }
    const Table& TableFor(EndlessTreasureLadderKind kind) const;
    /// The number of the basic cell that sells it, or 0.
    int CellOf(Store::IAPProductID productId) const;
    std::vector<std::string> Validate() const;
};

/// The settings from which the configuration is built.
struct EndlessTreasureConfigSO
{
    struct SerializedCell
    {
        int number = 0;
        bool isPaid = false;
        Store::IAPProductID productId{};
        int gold = 0;
        int heartMinutes = 0;
        int everyItem = 0;
        std::vector<ItemGrant> items;
        POURWELL_JSON_FIELDS(number, isPaid, productId, gold, heartMinutes, everyItem, items)

        EndlessTreasureCell Build() const;
    };

    int unlockLevel = 60;
    std::string timeZoneId = "Etc/GMT+8";
    int deadlineHours = 24;
    std::vector<SerializedCell> cells;
    std::vector<SerializedCell> midCells;
    std::vector<SerializedCell> topCells;
    std::vector<SerializedCell> vipCells;
    POURWELL_JSON_FIELDS(unlockLevel, timeZoneId, deadlineHours, cells, midCells, topCells, vipCells)

    EndlessTreasureConfig Build() const;
};
} // namespace Pourwell::EndlessTreasure
