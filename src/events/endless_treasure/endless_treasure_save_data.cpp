#include "events/endless_treasure/endless_treasure_save_data.h"

#include "base/numbers.h"
#include "events/common/record_repair.h"

namespace Pourwell::EndlessTreasure
{
EndlessTreasureLadderKind EndlessTreasureSaveData::KindOf(int value)
{
    const auto kind = static_cast<EndlessTreasureLadderKind>(value);
    return IsDefined(kind) ? kind : EndlessTreasureLadderKind::Basic;
}

void EndlessTreasureSaveData::Normalize()
{
    ladderKind = static_cast<int>(Kind());
    ladderLayout = Clamp(ladderLayout, 0, CurrentLayout);
    opened = Clamp(opened, 0, MaxCells);
    claimed = Clamp(claimed, 0, opened);
    presentedOpened = Clamp(presentedOpened, 0, opened);
    pendingPaidCell = Clamp(pendingPaidCell, 0, MaxCells);
    RaiseToZero(offerShownCell, prevWeekReachedCell, prevWeekPaidCount);
    prevWeekLadderKind = static_cast<int>(KindOf(prevWeekLadderKind));
}
} // namespace Pourwell::EndlessTreasure
