/*
 * Gives testers shortcuts through the competition by two routes. Attempts are started, won, lost
 * and claimed through the service, so its own rules apply, while cycle, guide, cooldown and
 * survivor targets are changed directly in the save through a repository built with the same time
 * zone and reset hour. Actions that record a win or a loss first consume the pending presentation.
 */
#include "events/streak_competition/streak_competition_dev_actions.h"

#include "app/player/player_data.h"
#include "base/format.h"
#include "base/numbers.h"
#include "events/common/feature_command.h"

namespace Pourwell::StreakCompetition
{
// The level being played is the one after the last cleared; 0 means the player's data is not
// ready.
int StreakCompetitionDevActions::CurrentLevel()
{
    return PlayerData::IsInitialized() ? PlayerData::ClearLevel() + 1 : 0;
}

bool StreakCompetitionDevActions::Unlock()
{
    return RaiseClearLevelTo(_service.Config().UnlockClearLevel);
}

bool StreakCompetitionDevActions::ResetCycle()
{
    return _repository.TryMutateAndSave([](StreakCompetitionSaveData& data) {
        // An id is the cycle's start in Unix seconds, so one second less is enough to make the
        // saved cycle differ from the current one.
        --data.cycleId;
        return true;
    });
}

bool StreakCompetitionDevActions::ResetGuide()
{
    return _repository.TryMutateAndSave([](StreakCompetitionSaveData& data) {
        const bool wasSeen = data.guideCompleted || data.redDotSeen;
        data.guideCompleted = false;
        data.redDotSeen = false;
        // Answers false when neither flag was set and there was nothing to reset.
        return wasSeen;
    });
}

StreakCompetitionSnapshot StreakCompetitionDevActions::SyncForLobby()
{
    return _service.SyncForLobby(PlayerData::IsInitialized() ? PlayerData::ClearLevel() : 0);
}

StreakCompetitionCommandResult StreakCompetitionDevActions::Start(bool doubled)
{
    // Brings the state up to date first, so the attempt is not started from a cycle or cooldown
    // that has already ended.
    SyncForLobby();
    return _service.StartAttempt(doubled ? StreakCompetitionEntryMode::DoubleReward : StreakCompetitionEntryMode::Free,
                                 StreakCompetitionEntryPoint::Lobby);
}

StreakCompetitionCommandResult StreakCompetitionDevActions::Win()
{
    SkipAdvancingPresentation();
    // The wins so far serve as the step being cleared: with 2 wins, step 2 is recorded, counted
    // from 0.
    return _service.RecordStageClear(Snapshot().WinCount, CurrentLevel());
}

StreakCompetitionCommandResult StreakCompetitionDevActions::Fail()
{
    SkipAdvancingPresentation();
    return _service.RecordAttemptAbandoned(CurrentLevel());
}

bool StreakCompetitionDevActions::SkipCooldown()
{
    return _repository.TryMutateAndSave([](StreakCompetitionSaveData& data) {
        // Only the time is moved; the state stays Cooldown here.
        data.retryAvailableAt = EventClock().NowUnix();
        return data.state == StreakCompetitionState::Cooldown;
    });
}

StreakCompetitionCommandResult StreakCompetitionDevActions::ForceVictory(int survivors)
{
    SkipAdvancingPresentation();
    const StreakCompetitionSnapshot snapshot = Snapshot();
    if (snapshot.State != StreakCompetitionState::Running)
        throw InvalidOperationError(Format("Running 상태에서만 가능합니다 (현재 {0})", snapshot.State));
    // Each remaining win must remove at least one participant, which caps the survivors. With 5 of
    // 7 wins and 45 left, 2 wins remain and at most 43 can survive.
    const int remaining = snapshot.MaxWins - snapshot.WinCount;
    const int most = snapshot.SurvivorCount - remaining;
    if (survivors < 1 || survivors > most)
        throw RangeError(
            Format("생존자는 1~{0}명 (현재 {1}명, 남은 단계 {2})", most, snapshot.SurvivorCount, remaining));
    if (!LeaveRoomFor(survivors, snapshot))
        throw InvalidOperationError("생존자 목표를 고치지 못했습니다");

    Result result;
    // The first win runs regardless, since the result has not been set by any win yet; after that
    // a failed win ends the loop and its result is returned.
    for (int win = 0; win < remaining && (win == 0 || result.Succeeded); ++win)
        result = Win();
    return result;
}

void StreakCompetitionDevActions::SkipAdvancingPresentation()
{
    _service.ConsumePendingPresentation(Snapshot().PendingPresentation.kind);
}

bool StreakCompetitionDevActions::LeaveRoomFor(int survivors, const StreakCompetitionSnapshot& snapshot)
{
    return _repository.TryMutateAndSave([&](StreakCompetitionSaveData& data) {
        // The loop below indexes the targets up to MaxWins, so a list of another length is refused
        // before anything changes.
        if (CountOf(data.survivorTargets) != snapshot.MaxWins)
            return false;
        for (int step = data.winCount; step < snapshot.MaxWins; ++step)
        {
            // Leaves one participant to lose in each later step. With 5 of 7 wins, 45 left and 20
            // wanted, the two targets are held to 21-44 and 20-43. Both limits fall by one per
            // step, so targets that strictly decrease still do so afterwards.
            const int fewest = survivors + (snapshot.MaxWins - 1 - step);
            const int most = snapshot.SurvivorCount - 1 - (step - data.winCount);
            data.survivorTargets[step] = Clamp(data.survivorTargets[step], fewest, most);
        }
        return true;
    });
}
} // namespace Pourwell::StreakCompetition
