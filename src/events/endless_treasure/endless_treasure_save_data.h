#pragma once

#include "base/json.h"

#include <cstdint>
#include <string_view>

namespace Pourwell::EndlessTreasure
{
POURWELL_ENUM(EndlessTreasureLadderKind, Basic, Mid, Top, Vip, Low);

/// The player's progress on one week's ladder. Cell positions count from 1.
struct EndlessTreasureSaveData
{
    /// Its key in the player's save.
    static constexpr std::string_view SaveKey = "endlessTreasure";

    static constexpr int MaxCells = 44;
    static constexpr int CurrentLayout = 1;

    std::int64_t weekId = 0;
    int ladderKind = 0;
    int ladderLayout = 0;
    int opened = 0;
    int claimed = 0;
    std::int64_t autoPopupWeekId = 0;
    std::int64_t deadlinePopupWeekId = 0;
    std::int64_t offerShownWeekId = 0;
    int offerShownCell = 0;
    int presentedOpened = 0;
    /// A cell that was bought while the clock was not synced, or 0.
    int pendingPaidCell = 0;
    bool hasPendingResetEvent = false;
    int prevWeekReachedCell = 0;
    int prevWeekPaidCount = 0;
    int prevWeekLadderKind = 0;

    /// Basic for a number that names no kind.
    static EndlessTreasureLadderKind KindOf(int value);

    EndlessTreasureLadderKind Kind() const { return KindOf(ladderKind); }
    bool IsLegacyLayout() const { return ladderLayout < CurrentLayout; }
    void Normalize();

    bool operator==(const EndlessTreasureSaveData&) const = default;
    POURWELL_JSON_FIELDS(weekId, ladderKind, ladderLayout, opened, claimed, autoPopupWeekId, deadlinePopupWeekId,
                         offerShownWeekId, offerShownCell, presentedOpened, pendingPaidCell, hasPendingResetEvent,
                         prevWeekReachedCell, prevWeekPaidCount, prevWeekLadderKind)
};
} // namespace Pourwell::EndlessTreasure
