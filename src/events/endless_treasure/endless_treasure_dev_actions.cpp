/*
 * Drives the ladder from the developer menu, by calling the service or by editing its save data
 * through the repository. A position counts within the player's ladder, while a number names the
 * cell in its table, so Describe converts the front position before showing it.
 */
#include "events/endless_treasure/endless_treasure_dev_actions.h"

#include "base/format.h"
#include "base/uuid.h"
#include "events/common/feature_command.h"
#include "store/store_runtime.h"

namespace Pourwell::EndlessTreasure
{
std::string EndlessTreasureDevActions::Describe() const
{
    const EndlessTreasureSnapshot state = Snapshot();
    std::string text =
        Format("{0}({1}칸) · 열림 {2} · 받음 {3}/{1} · ", state.Kind, state.CellCount, state.Opened, state.Claimed);
    text += state.IsCompleted() ? "완료" : Format("맨 앞 {0}번", _service->Ladder().NumberAt(state.FrontCell()));
    if (state.PendingPaidCell != 0)
        text += Format(" · 결제 처리 중 {0}번", state.PendingPaidCell);
    if (!state.IsUnlocked)
        text += Format(" · 잠김(ClearLevel<{0})", UnlockLevel());
    if (!state.IsTimeValid)
        text += " · 시간 미동기";
    return text;
}

bool EndlessTreasureDevActions::Unlock() const
{
    return RaiseClearLevelTo(UnlockLevel());
}

int EndlessTreasureDevActions::ClaimAllOpen() const
{
    int count = 0;
    // Each pass syncs and claims the current front, so the loop relies on a successful claim
    // moving the front on. The first refusal ends it uncounted.
    while (ClaimFront().Succeeded)
        ++count;
    return count;
}

bool EndlessTreasureDevActions::ForcePurchaseFront() const
{
    const int front = _service->Sync().FrontCell();
    // A new identifier for each call gives every forced purchase a transaction of its own.
    return _service->CanPurchase(front) &&
           Store::StoreRuntime::Rewards().Purchase(_service->Ladder().CellAt(front).ProductId,
                                                   "dev-endless-" + NewCompactUuid());
}

bool EndlessTreasureDevActions::JumpToCell(int position) const
{
    const EndlessTreasureLadder& ladder = _service->Ladder();
    return ladder.Contains(position) && _repository.TryMutateAndSave([&](EndlessTreasureSaveData& data) {
        // Runs before the assignments, so that the values below are the ones that remain. Jumping
        // to position 5 records 4 claimed cells, and the opened count is derived from that.
        EndlessTreasureService::StartWeek(data, _service->CurrentWeek(), ladder);
        data.claimed = position - 1;
        data.opened = ladder.OpenedThrough(data.claimed);
        data.presentedOpened = data.opened;
        data.offerShownWeekId = 0;
        data.offerShownCell = 0;
        return true;
    });
}

bool EndlessTreasureDevActions::ResetWeek(EndlessTreasureLadderKind kind) const
{
    return _repository.TryMutateAndSave([&](EndlessTreasureSaveData& data) {
        EndlessTreasureService::StartWeek(data, _service->CurrentWeek(), _service->LadderOf(kind));
        // Zero in these fields names no week or cell, so the popups and the offer no longer count
        // as shown.
        data.autoPopupWeekId = 0;
        data.deadlinePopupWeekId = 0;
        data.offerShownWeekId = 0;
        data.offerShownCell = 0;
        return true;
    });
}

bool EndlessTreasureDevActions::ForceNextWeek() const
{
    return _repository.TryMutateAndSave([](EndlessTreasureSaveData& data) {
        if (data.weekId == 0)
            return false;
        // Week ids are in seconds. Moving the saved one back by a week makes a current week look
        // like the previous one; an id of 0 has no week to move.
        data.weekId -= SecondsPerWeek;
        return true;
    });
}
} // namespace Pourwell::EndlessTreasure
