#pragma once

#include "account/profile/public_profile.h"
#include "base/enum.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the game knows of teams. Times are Unix milliseconds, and an absent text is empty.
namespace Pourwell::Team
{
using Profile::PublicProfile;

POURWELL_ENUM(TeamRole, None, Member, Vice, Leader);
/// An application waits for the team's approval.
POURWELL_ENUM(TeamJoinResult, Joined, Applied);

/// The settings of a team that only the game understands.
struct TeamData
{
    std::optional<std::string> Flag{};
    /// The clear level that a new member needs.
    int MinLevel = 0;
    std::optional<std::string> Emblem{};

    bool operator==(const TeamData&) const = default;
};

/// One entry of a roster, as the player who asked sees it.
struct TeamMember
{
    std::string UserId{};
    std::string Name{};
    TeamRole Role = TeamRole::None;
    bool Online = false;
    std::int64_t LastSeenAtMs = 0;
    std::optional<PublicProfile> Profile{};
    /// The player has sent this member a heart today.
    bool HeartSent = false;
    /// The member can receive no more.
    bool HeartFull = false;

    int Level() const { return Profile ? Profile->ClearLevel : 0; }
};

/// One row of a search.
struct TeamSummary
{
    std::string Id{};
    std::string Name{};
    std::string Description{};
    bool IsPublic = false;
    int MemberCount = 0;
    int MaxMembers = 0;
    std::optional<TeamData> Data{};
};

struct TeamInfo
{
    std::string Id;
    std::string Name;
    std::string Description;
    bool IsPublic = false;
    int MemberCount = 0;
    int MaxMembers = 0;
    TeamData Data;
    int ChatSeq = 0;
    std::vector<TeamMember> Members;

    TeamSummary Summary() const { return {Id, Name, Description, IsPublic, MemberCount, MaxMembers, Data}; }
};

struct TeamHearts
{
    /// Received, and not yet claimed.
    int Pending = 0;
    int SentToday = 0;
    /// The server's. The game keeps to its own GiftDailyLimit.
    int DailyCap = 0;
};

struct TeamJoinRequest
{
    std::string UserId;
    std::string Name;
    std::int64_t AtMs = 0;
};

struct MyTeamState
{
    std::optional<TeamInfo> Team;
    TeamRole Role = TeamRole::None;
    /// Those who wait to join the player's team.
    std::vector<TeamJoinRequest> Requests;
    std::string CooldownReason;
    /// Until then the player may neither join nor create a team.
    std::int64_t CooldownEndsAtMs = 0;
    bool ChatEnabled = false;
    std::optional<TeamHearts> Hearts;
    std::vector<std::string> AppliedTeamIds;
};

/// The hearts claimed from one sender.
struct HeartGift
{
    std::string SenderId;
    std::string SenderName;
    int Count = 0;
};
} // namespace Pourwell::Team
