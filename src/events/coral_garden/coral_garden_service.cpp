/*
 * Applies wins, falls and claims to the stored record and answers each command with a fresh
 * snapshot. A command first synchronizes, which replaces a record of another cycle and opens an
 * unlocked tower, then checks its conditions, and only then changes the record. Changes to the
 * climb pass through one function that checks the cycle again at the moment of writing. Analytics
 * are sent after the save has succeeded.
 */
#include "events/coral_garden/coral_garden_service.h"

#include "app/player/player_data.h"
#include "base/numbers.h"
#include "events/achievements/achievement_runtime.h"
#include "events/common/zoned_repository.h"

namespace Pourwell::CoralGarden
{
using Reason = CoralGardenFailureReason;

// The schedule and the repository read the zone from the member, since the parameter has been
// moved from; the settings must therefore stay declared before them.
CoralGardenService::CoralGardenService(CoralGardenConfig config, EventClock clock, FeatureReporter::Channel analytics)
    : _config(std::move(config)), _clock(std::move(clock)), _schedule(_config.TimeZoneId),
      _repository(MakeZonedRepository("CoralGarden", PlayerData::Feature<CoralGarden::CoralGardenSaveData>,
                                      _config.TimeZoneId)),
      _analytics(std::move(analytics))
{
}

CoralGardenSnapshot CoralGardenService::Snapshot()
{
    Synchronize();
    return BuildSnapshot();
}

CoralGardenCommandResult CoralGardenService::RecordStageClear(int expectedLevel)
{
    Synchronize();
    if (!IsUnlocked())
        return Reject(Reason::Locked);
    const CoralGardenSaveData before = _repository.Read();
    if (IsAtTop(before))
        return Reject(Reason::InvalidState);

    const auto climb = [this](CoralGardenSaveData& data) {
        ++data.level;
        ++data.winStreak;
        // Must follow the increment, because the new level decides whether this win reached the
        // top.
        data.state = IsAtTop(data) ? CoralGardenState::Completed : CoralGardenState::Playing;
        // The first win of a cycle fixes the concept. It then stays until the next cycle's record
        // clears it.
        if (data.activeConcept.empty())
        {
            data.activeConcept =
                CoralGardenConceptSelector::Select(_config.ConceptKeys, _schedule.GetCycleOrdinal(data.cycleId));
        }
    };
    // A stage built at level 4 counts only while the record is at 4. Reported twice, it finds
    // level 5 the second time and is stale.
    if (before.level != expectedLevel || !TryChangeCycle(climb))
        return Reject(Reason::StaleResult);

    const CoralGardenSaveData after = _repository.Read();
    _analytics.Send("te_coral_garden_step", {{"level", after.level}, {"win_streak", after.winStreak}});
    // Reached once per climb, since a record at the top is rejected before the change.
    if (IsAtTop(after))
    {
        _analytics.Send("te_coral_garden_complete");
        Achievements::AchievementRuntime::Record(&Achievements::AchievementService::RecordCoralGardenTopReached);
    }
    return Succeed();
}

CoralGardenCommandResult CoralGardenService::RecordStageFail()
{
    Synchronize();
    if (!IsUnlocked())
        return Reject(Reason::Locked);
    const CoralGardenSaveData before = _repository.Read();
    if (IsAtTop(before))
        return Reject(Reason::InvalidState);

    const int checkpoint = _config.Ladder.CheckpointLevelFor(before.level);
    const int lostLevels = before.level - checkpoint;
    // Nothing to lose, so nothing is saved. On a checkpoint with a streak the fall still goes
    // ahead, as the streak has to be cleared.
    if (lostLevels == 0 && before.winStreak == 0)
        return Succeed();

    const auto fall = [checkpoint](CoralGardenSaveData& data) {
        data.state = CoralGardenState::Ready;
        data.level = checkpoint;
        data.winStreak = 0;
    };
    if (!TryChangeCycle(fall))
        return Reject(Reason::StaleResult);
    if (lostLevels > 0)
        _analytics.Send("te_coral_garden_fail", {{"lost_levels", lostLevels}});
    return Succeed();
}

CoralGardenCommandResult CoralGardenService::ClaimReward(int rewardIndex)
{
    const CoralGardenSnapshot tower = Snapshot();
    if (!tower.IsUnlocked)
        return Reject(Reason::Locked);
    if (rewardIndex < 0 || rewardIndex >= CountOf(tower.Chests))
        return Reject(Reason::NoReward);
    // Asked before whether the chest is reached: after a fall, a claimed chest above the
    // checkpoint is no longer reached but still answers AlreadyClaimed.
    if (tower.Chests[rewardIndex].IsClaimed)
        return Reject(Reason::AlreadyClaimed);
    if (!tower.Chests[rewardIndex].IsReached)
        return Reject(Reason::InvalidState);

    const auto claim = [rewardIndex](CoralGardenSaveData& data) { data.MarkRewardClaimed(rewardIndex); };
    // The claim bit and the reward are stored together, so neither is kept without the other.
    if (!TryChangeCycle(claim, _config.RewardAt(rewardIndex)))
        return Reject(Reason::StaleResult);
    _analytics.Send("te_coral_garden_reward", {{"reward_index", rewardIndex}});
    return Succeed();
}

bool CoralGardenService::MarkPresented(int level)
{
    return Mark([level](CoralGardenSaveData& data) {
        // The range check comes first, so a level outside the climb is never written. The exchange
        // then answers false for a level that was already noted, which makes a repeated call no
        // change.
        return level >= 0 && level <= data.level && std::exchange(data.lastPresentedLevel, level) != level;
    });
}

bool CoralGardenService::IsUnlocked() const
{
    return PlayerData::ClearLevel() >= _config.UnlockClearLevel;
}

bool CoralGardenService::IsAtTop(const CoralGardenSaveData& data) const
{
    // The state is tested as well as the level, so a completed climb stays at the top even if the
    // settings later gain higher rows.
    return data.state == CoralGardenState::Completed || data.level >= _config.Ladder.MaxLevel();
}

void CoralGardenService::Synchronize()
{
    const std::int64_t cycleId = CurrentCycleId();
    bool hadProgress = false;
    const bool startedOver = _repository.TryMutateAndSave([&](CoralGardenSaveData& data) {
        // Any other id starts over, a later one as well as an earlier one. Answering false leaves
        // the record as it is.
        if (data.cycleId == cycleId)
            return false;
        // Must be read before the next line overwrites the record.
        hadProgress = data.level > 0 || data.claimedRewardMask != 0;
        data = CoralGardenSaveData::ForCycle(cycleId, data);
        return true;
    });
    if (startedOver && hadProgress)
        _analytics.Send("te_coral_garden_cycle_reset");

    // A new record starts at None. It becomes Ready here as soon as the player's clear level
    // suffices, which may also happen in the middle of a cycle.
    if (IsUnlocked() && _repository.Read().state == CoralGardenState::None)
        TryChangeCycle([](CoralGardenSaveData& data) { data.state = CoralGardenState::Ready; });
}

bool CoralGardenService::Mark(const Repository::Mutation& mutation)
{
    Synchronize();
    return _repository.TryMutateAndSave(mutation);
}

bool CoralGardenService::TryChangeCycle(const std::function<void(CoralGardenSaveData&)>& change, const Reward& reward)
{
    return _repository.TryClaimAndSave(reward, [&](CoralGardenSaveData& data) {
        // The clock is read again because midnight may have passed since the synchronization. The
        // change would then land in a cycle that is over.
        if (data.cycleId != CurrentCycleId())
            return false;
        change(data);
        return true;
    });
}

CoralGardenSnapshot CoralGardenService::BuildSnapshot() const
{
    return {_repository.Read(), _config, IsUnlocked(), _schedule.GetRemainingSeconds(_clock.NowUnix())};
}

CoralGardenCommandResult CoralGardenService::Succeed() const
{
    return CoralGardenCommandResult::Success(BuildSnapshot());
}

CoralGardenCommandResult CoralGardenService::Reject(Reason reason) const
{
    return CoralGardenCommandResult::Rejected(reason, BuildSnapshot());
}
} // namespace Pourwell::CoralGarden
