/*
 * Flattens the saved record, the config and the caller's findings about unlock and schedule into a
 * copy that screens can read. The constructor copies most fields as they stand and derives the
 * round to show, its target and each milestone's state. The two queries work on that copy alone,
 * so their answers hold for the moment it was taken.
 */
#include "events/ded_ozava/ded_ozava_snapshot.h"

#include "base/numbers.h"

namespace Pourwell::DedOzava
{
namespace
{
DedOzavaMilestoneState MilestoneStateOf(const DedOzavaSaveData& data, int index)
{
    using enum DedOzavaMilestoneState;
    // Claimed is tested first: a milestone whose bit is set in both masks reads as Claimed.
    const int bit = DedOzavaSaveData::MilestoneBit(index);
    if (data.claimedMilestoneMask & bit)
        return Claimed;
    return data.claimableMilestoneMask & bit ? Claimable : Locked;
}

int DisplayRoundOf(const DedOzavaSaveData& data)
{
    // While a result is pending, round already counts past the one it belongs to: 4 shows round 3,
    // and 4 without a result shows 4. The clamp keeps the number within what RoundOf is asked for.
    const bool showsResult = data.pendingResult != DedOzavaRoundResult::None;
    return Clamp(showsResult ? data.round - 1 : data.round, 1, DedOzavaConfig::RoundCount);
}
} // namespace

// Members initialise in the order the struct declares them, so DisplayRound must stay declared
// above TargetFish, which reads it.
DedOzavaSnapshot::DedOzavaSnapshot(const DedOzavaSaveData& data, const DedOzavaConfig& config, bool isUnlocked,
                                   bool isActive, std::int64_t remainingSeconds)
    : CycleId(data.cycleId), IsUnlocked(isUnlocked), UnlockClearLevel(config.UnlockClearLevel), IsActive(isActive),
      State(data.state), Round(data.round), TotalWins(data.totalWins), PendingResult(data.pendingResult),
      RemainingSeconds(std::max<std::int64_t>(0, remainingSeconds)), DisplayRound(DisplayRoundOf(data)),
      TargetFish(config.RoundOf(DisplayRound).TargetFish), UserFish(data.userFish), BotFish(data.bot.fish),
      BotNickname(data.bot.nickname), BotAvatarId(data.bot.avatarId), BotFrameId(data.bot.frameId),
      IntroShown(data.introShown), GuideCompleted(data.guideCompleted), RedDotSeen(data.redDotSeen)
{
    for (const DedOzavaMilestoneConfig& milestone : config.Milestones)
    {
        const int index = CountOf(Milestones);
        Milestones.push_back({index, milestone.Wins, milestone.Reward, MilestoneStateOf(data, index)});
    }
}

bool DedOzavaSnapshot::IsIconVisible() const
{
    // Only playing depends on the active window; an unclaimed milestone or an unseen result keeps
    // the icon after it closes.
    const bool canPlay = IsActive && State != DedOzavaState::Finished;
    return IsUnlocked && (canPlay || HasClaimableMilestone() || PendingResult != DedOzavaRoundResult::None);
}

bool DedOzavaSnapshot::HasClaimableMilestone() const
{
    return std::ranges::count(Milestones, DedOzavaMilestoneState::Claimable, &DedOzavaMilestoneView::State) > 0;
}
} // namespace Pourwell::DedOzava
