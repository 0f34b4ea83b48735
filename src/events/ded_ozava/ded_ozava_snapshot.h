#pragma once

#include "events/common/command_result.h"
#include "events/ded_ozava/ded_ozava_config.h"

namespace Pourwell::DedOzava
{
POURWELL_ENUM(DedOzavaMilestoneState, Locked, Claimable, Claimed);
POURWELL_ENUM(DedOzavaFailureReason, None, Locked, Inactive, InvalidState, NothingToClaim, SaveFailed);

struct DedOzavaMilestoneView
{
    int Index = 0;
    int Wins = 0;
    Pourwell::Reward Reward;
    DedOzavaMilestoneState State{};
};

/// The race as its screens show it.
struct DedOzavaSnapshot
{
    DedOzavaSnapshot(const DedOzavaSaveData& data, const DedOzavaConfig& config, bool isUnlocked, bool isActive,
                     std::int64_t remainingSeconds);

    std::vector<DedOzavaMilestoneView> Milestones;
    std::int64_t CycleId;
    bool IsUnlocked;
    int UnlockClearLevel;
    bool IsActive;
    DedOzavaState State;
    /// The one being played, or to be played next.
    int Round;
    int TotalWins;
    DedOzavaRoundResult PendingResult;
    std::int64_t RemainingSeconds;
    /// The round that has just ended, until its result is acknowledged.
    int DisplayRound;
    int TargetFish;
    int UserFish;
    int BotFish;
    std::string BotNickname;
    std::string BotAvatarId;
    std::string BotFrameId;
    bool IntroShown;
    bool GuideCompleted;
    bool RedDotSeen;

    bool IsIconVisible() const;
    bool HasClaimableMilestone() const;
    /// 0 unless a round is being played.
    int CurrentRoundForAnalytics() const { return State == DedOzavaState::Playing ? Round : 0; }
};

using DedOzavaCommandResult = CommandResult<DedOzavaFailureReason, DedOzavaSnapshot>;
} // namespace Pourwell::DedOzava
