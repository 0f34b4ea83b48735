/*
 * Turns plain facts about a player into what the rewards-app entries show and where a tap leads.
 * FreeCashService gathers the facts from the save, the config and the game, and ResolveRoute
 * reduces them to one route. The other functions take that route, some with extra conditions, and
 * answer what a banner, popup or icon should be.
 */
#pragma once

#include "freecash/free_cash_config.h"
#include "freecash/free_cash_link_client.h"

namespace Pourwell::FreeCash
{
/// Where a tap on any entry leads.
POURWELL_ENUM(FreeCashEntryRoute, Hidden, LinkPopup, AttendancePopup, RewardHub);
/// What a banner, a chance popup or an icon invites to.
POURWELL_ENUM(FreeCashBannerMode, Hidden, Link, Earn);
POURWELL_ENUM(FreeCashFailMoment, FailShown, ShopClosed);
POURWELL_ENUM(FreeCashMissionPopupReason, None, Daily, Pending);

// FreeCashService::GetEntryState fills it from a single read of the save, so the flags that come
// from the save agree with each other.
struct FreeCashEntryState
{
    FreeCashLinkStatus Status = FreeCashLinkStatus::NotInitialized;
    bool IsLevelReached = false;
    bool IsLinkRewardClaimed = false;
    // Set when the player is linked, has claimed the link reward, and attendance is on for their
    // country.
    bool IsMissionWhiteListed = false;
    bool CanAttendToday = false;
    bool HasClaimableAttendanceReward = false;
    bool HasPendingEarnReward = false;

    bool HasAttendanceAction() const { return CanAttendToday || HasClaimableAttendanceReward; }
};

struct FreeCashFailFacts
{
    // GameInputs also sets it for a paying player when isAdRoas is true.
    bool isNonPayerTier = false;
    bool isAdRoas = false;
    /// The player cannot pay the continue.
    bool goldShort = false;
    bool firstContinue = false;
    // Looks at today's count only; a count from an earlier day is taken as 0.
    bool underDailyLimit = false;
};

/// Which of the feature's entries show, and as what.
namespace FreeCashEntryPolicy
{
FreeCashEntryRoute ResolveRoute(const FreeCashEntryState& state);
bool ShouldShowIcon(const FreeCashEntryState& state);
bool ShouldShowRedDot(const FreeCashEntryState& state);
bool OpensEarnPopup(FreeCashEntryRoute route);
FreeCashBannerMode ModeFor(FreeCashEntryRoute route);

FreeCashBannerMode ResolveBanner(FreeCashBannerPlacement placement, FreeCashEntryRoute route, bool isNonPayerTier,
                                 FreeCashBannerPlacement enabled);
FreeCashBannerMode ResolveFailChance(FreeCashEntryRoute route, FreeCashFailMoment moment,
                                     const FreeCashFailFacts& facts);
FreeCashBannerMode ResolveHeartChance(FreeCashEntryRoute route, bool isNonPayerTier);
FreeCashBannerMode ResolveFailIcon(FreeCashEntryRoute route);
FreeCashMissionPopupReason ResolveMissionPopup(FreeCashEntryRoute route, bool shownToday, bool hasPendingGold,
                                               bool pendingOnly);
} // namespace FreeCashEntryPolicy
} // namespace Pourwell::FreeCash
