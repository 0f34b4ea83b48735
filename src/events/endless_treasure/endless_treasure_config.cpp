/*
 * Builds the weekly ladder's rules from their settings, checks them and answers questions about
 * their cells. EndlessTreasureConfigSO::Build turns each list of serialized cells into a table,
 * with the basic one in Cells and the others in KindTables. TableFor then picks a kind's table and
 * falls back to the basic one. Validate gathers every problem it finds as text and does not stop
 * at the first, so an empty list means that the checks passed.
 */
#include "events/endless_treasure/endless_treasure_config.h"

#include "base/format.h"
#include "base/numbers.h"
#include "events/endless_treasure/endless_treasure_offer.h"
#include "server/time/managed_time_zones.h"

#include <set>

namespace Pourwell::EndlessTreasure
{
namespace
{
using Kind = EndlessTreasureLadderKind;
using Table = EndlessTreasureConfig::Table;

/// The cells below the first paid one. Every layout has them, and they give no gold.
constexpr int OpeningCells = 2;
// After the opening cells, a legacy mid week resumes at 27 and a top week at 33, both of which are
// paid cells.
constexpr int FirstLegacyMidCell = 27;
constexpr int FirstLegacyTopCell = 33;

void ValidateCell(std::string_view table, int index, const EndlessTreasureCell& cell, std::vector<std::string>& errors)
{
    // Judged by the cell's own number, not its index, so one wrong number can raise two errors: a
    // paid cell numbered 4 at index 2 fails both the number and the paid flag.
    const bool mustBePaid = std::ranges::count(EndlessTreasureConfig::PaidCellNumbers, cell.Number) > 0;
    if (cell.Number != index + 1)
        errors.push_back(Format("[{0}] Cell at index {1} has number {2}.", table, index, cell.Number));
    if (cell.IsPaid != mustBePaid)
        errors.push_back(Format("[{0}] Cell {1} paid flag must be {2}.", table, cell.Number, mustBePaid));
    if (!cell.IsPaid && cell.Reward.IsEmpty())
        errors.push_back(Format("[{0}] Free cell {1} has no reward.", table, cell.Number));
    if (cell.IsPaid && !EndlessTreasureOffer::IsProduct(cell.ProductId))
        errors.push_back(Format("[{0}] Paid cell {1} has non-ladder product {2}.", table, cell.Number, cell.ProductId));
}

void ValidateTable(std::string_view name, const Table& table, std::vector<std::string>& errors)
{
    if (CountOf(table) != EndlessTreasureConfig::CellCount)
        errors.push_back(
            Format("[{0}] Expected {1} cells, got {2}.", name, EndlessTreasureConfig::CellCount, table.size()));

    std::set<Store::IAPProductID> products;
    bool sharesProduct = false;
    for (int index = 0; index < CountOf(table); ++index)
    {
        ValidateCell(name, index, table[index], errors);
        // insert reports false for a product already in the set. The flag keeps it to one error
        // per table, however many cells repeat a product.
        if (table[index].IsPaid && !products.insert(table[index].ProductId).second)
            sharesProduct = true;
    }
    if (sharesProduct)
        errors.push_back(Format("[{0}] Paid cells share a product.", name));

    // The smaller bound keeps a table that is too short from being read past its end.
    for (int index = 0; index < std::min(OpeningCells, CountOf(table)); ++index)
    {
        if (table[index].Reward.Gold > 0)
            errors.push_back(Format("[{0}] Cell {1} must not grant gold.", name, index + 1));
    }
}

Table BuildCells(const std::vector<EndlessTreasureConfigSO::SerializedCell>& cells)
{
    Table table;
    std::ranges::transform(cells, std::back_inserter(table), &EndlessTreasureConfigSO::SerializedCell::Build);
    return table;
}
} // namespace

Reward EndlessTreasureReward::Of(int gold, int heartMinutes, int everyItem, const std::vector<ItemGrant>& items)
{
    Reward reward{gold, heartMinutes};
    for (const Core::DiruItemType item : Core::DiruItemTypes::All)
        reward.Items.push_back({item, everyItem});
    std::ranges::copy(items, std::back_inserter(reward.Items));
    // Must come after both sources have been added. With everyItem at 0 the grants for every item
    // vanish here, which lets KindOf recognise a reward without items by its empty list. An item
    // named in both sources keeps two separate grants.
    std::erase_if(reward.Items, [](const ItemGrant& grant) { return !grant.IsValid(); });
    return reward;
}

EndlessTreasureRewardKind EndlessTreasureReward::KindOf(const Reward& reward)
{
    using enum EndlessTreasureRewardKind;
    const bool hasGold = reward.Gold > 0;
    const bool hasItems = !reward.Items.empty();
    // Both a mixture and an empty reward count as a bundle: 100 gold alone is Gold, 100 gold with
    // hearts is Bundle.
    if (std::ranges::count(std::array{hasGold, hasItems, reward.UnlimitedHeartMinutes > 0}, true) != 1)
        return Bundle;
    if (hasGold)
        return Gold;
    return hasItems ? Item : Heart;
}

Kind EndlessTreasureSegment::KindOf(std::string_view segment)
{
    static const std::map<std::string_view, Kind> kinds{
        {"low", Kind::Low}, {"mid", Kind::Mid}, {"top", Kind::Top}, {"vip", Kind::Vip}};
    const auto found = kinds.find(segment);
    return found != kinds.end() ? found->second : Kind::Basic;
}

std::vector<int> EndlessTreasureConfig::LegacyNumbersFor(Kind kind)
{
    // A kind other than mid and top gets 0, which leaves no gap and returns all the numbers. Mid
    // gives 1, 2, 27 and onwards.
    const int firstAfterGap = kind == Kind::Mid ? FirstLegacyMidCell : (kind == Kind::Top ? FirstLegacyTopCell : 0);
    std::vector<int> numbers;
    for (int number = 1; number <= CellCount; ++number)
    {
        if (number <= OpeningCells || number >= firstAfterGap)
            numbers.push_back(number);
    }
    return numbers;
}

const Table& EndlessTreasureConfig::TableFor(Kind kind) const
{
    const auto own = KindTables.find(kind);
    // An empty table counts as missing. Build adds an entry for mid, top and vip even when their
    // settings list no cells, so finding the key is not enough.
    return own != KindTables.end() && !own->second.empty() ? own->second : Cells;
}

int EndlessTreasureConfig::CellOf(Store::IAPProductID productId) const
{
    const auto cell = std::ranges::find_if(
        Cells, [productId](const EndlessTreasureCell& other) { return other.IsPaid && other.ProductId == productId; });
    // Cell numbers start at 1, which leaves 0 free to mean that no cell sells it.
    return cell != Cells.end() ? cell->Number : 0;
}

std::vector<std::string> EndlessTreasureConfig::Validate() const
{
    std::vector<std::string> errors;
    if (UnlockLevel < 1)
        errors.emplace_back("UnlockLevel must be positive.");
    if (DeadlineHours < 1)
        errors.emplace_back("DeadlineHours must be positive.");
    if (!Core::ManagedTimeZones::IsManaged(TimeZoneId))
        errors.push_back(Format("Time zone '{0}' is not managed.", TimeZoneId));
    ValidateTable("Basic", Cells, errors);
    for (const auto& [kind, table] : KindTables)
    {
        // Empty tables are skipped because TableFor replaces them with the basic one, which is
        // itself checked even when empty.
        if (!table.empty())
            ValidateTable(EnumName(kind), table, errors);
    }
    return errors;
}

EndlessTreasureCell EndlessTreasureConfigSO::SerializedCell::Build() const
{
    // Goods set on a paid cell are dropped here.
    return {number, isPaid, productId,
            isPaid ? Reward{} : EndlessTreasureReward::Of(gold, heartMinutes, everyItem, items)};
}

EndlessTreasureConfig EndlessTreasureConfigSO::Build() const
{
    // The values follow the order in which EndlessTreasureConfig declares its members; reordering
    // those means reordering these.
    return {unlockLevel,
            timeZoneId,
            deadlineHours,
            BuildCells(cells),
            {{Kind::Mid, BuildCells(midCells)}, {Kind::Top, BuildCells(topCells)}, {Kind::Vip, BuildCells(vipCells)}}};
}
} // namespace Pourwell::EndlessTreasure
