#include "events/endless_treasure/endless_treasure_ladder.h"

namespace Pourwell::EndlessTreasure
{
EndlessTreasureLadder::EndlessTreasureLadder(const EndlessTreasureConfig& config, EndlessTreasureLadderKind kind,
                                             bool legacy)
    : _kind(kind),
      _isLegacy(legacy && (kind == EndlessTreasureLadderKind::Mid || kind == EndlessTreasureLadderKind::Top))
{
    if (!_isLegacy)
    {
        _cells = config.TableFor(kind);
        return;
    }
    for (const int number : EndlessTreasureConfig::LegacyNumbersFor(kind))
    {
        if (number <= CountOf(config.Cells))
            _cells.push_back(config.CellAt(number));
    }
}

int EndlessTreasureLadder::PositionOf(Store::IAPProductID productId) const
{
    for (int position = 1; position <= Count(); ++position)
    {
        if (IsPaid(position) && CellAt(position).ProductId == productId)
            return position;
    }
    return 0;
}

int EndlessTreasureLadder::PaidCountThrough(int position) const
{
    const auto end = _cells.begin() + Clamp(position, 0, Count());
    return static_cast<int>(std::ranges::count(_cells.begin(), end, true, &EndlessTreasureCell::IsPaid));
}

int EndlessTreasureLadder::OpenedThrough(int position) const
{
    while (position < Count() && !IsPaid(position + 1))
        ++position;
    return position;
}

EndlessTreasureCellState EndlessTreasureLadder::StateOf(int position, int opened, int claimed) const
{
    using enum EndlessTreasureCellState;
    if (position <= claimed)
        return Claimed;
    if (position <= opened)
        return Claimable;
    return CanPurchase(position, opened, claimed) ? Purchasable : Locked;
}

bool EndlessTreasureLadder::CanPurchase(int position, int opened, int claimed) const
{
    return IsPaid(position) && position == opened + 1 && position == claimed + 1;
}

bool EndlessTreasureLadder::CanClaim(int position, int opened, int claimed) const
{
    return Contains(position) && !IsPaid(position) && position <= opened && position == claimed + 1;
}

bool EndlessTreasurePurchaseRule::Apply(EndlessTreasureSaveData& data, const EndlessTreasureLadder& ladder,
                                        int position, bool timeSynced, std::int64_t currentWeekId)
{
    if (position < 1)
        return false;
    if (!timeSynced)
    {
        data.pendingPaidCell = position;
        return false;
    }
    if (data.weekId != currentWeekId || !ladder.CanPurchase(position, data.opened, data.claimed))
        return false;
    data.opened = ladder.OpenedAfterPurchase(position);
    data.claimed = position;
    data.pendingPaidCell = 0;
    return true;
}
} // namespace Pourwell::EndlessTreasure
