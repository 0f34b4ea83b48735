#pragma once

#include "team/team_config.h"
#include "team/team_records.h"

#include <optional>
#include <string>
#include <vector>

// The decisions of the team screens, as pure functions over the team's records. The screens only copy them.
namespace Pourwell::Team
{
POURWELL_ENUM(TeamPanelState, Disabled, Locked, Offline, NoTeam, InTeam);
POURWELL_ENUM(TeamCardAction, Join, Request, Applied, Full, LevelTooLow);
POURWELL_ENUM(MemberAction, Promote, Demote, Kick, MakeLeader);
POURWELL_ENUM(LeaveMode, Normal, LeaderMustDelegate, AloneLeaderDeletes);

struct MemberRowModel
{
    std::string Name;
    std::string RoleBadge;
    std::string LevelText;
    bool IsMe = false;
    bool IsLeader = false;
    bool IsCoLeader = false;
};

struct TeamCardModel
{
    std::string Id;
    std::string Name;
    std::string Description;
    std::string MembersText;
    std::string LevelText;
    std::string ButtonText;
    TeamCardAction Action = TeamCardAction::Join;
    bool Dimmed = false;

    bool IsFull() const { return Action == TeamCardAction::Full; }
};

namespace TeamInfoPresenter
{
MemberRowModel Row(const TeamMember& member, const std::string& myUserId);
/// A record with that id and name, and nothing else set, when the team has no such member.
TeamMember FindMember(const std::optional<TeamInfo>& team, const std::string& userId, const std::string& fallbackName);
/// Leader first, then the co-leaders, then the others; higher levels first within each.
std::vector<TeamMember> Sorted(const TeamInfo& team);
int Rank(TeamRole role);
bool HasMenu(const std::optional<TeamMember>& target, const std::string& myUserId);
std::vector<MemberAction> Actions(TeamRole myRole, const TeamMember& target, const std::string& myUserId);
LeaveMode Leave(TeamRole myRole, int memberCount);
bool CanEdit(TeamRole role);
bool CanSeeRequests(TeamRole role);
/// The highest level in the team. The player's own is known here even before their profile reaches the cloud.
int BestLevel(const TeamInfo& team, const std::string& myUserId, int myClearLevel);
} // namespace TeamInfoPresenter

namespace TeamListPresenter
{
std::string Header(const std::optional<std::string>& query, int count);
bool Contains(const std::vector<std::string>& ids, const std::string& id);
TeamCardModel Card(const TeamSummary& team, int clearLevel, const std::vector<std::string>& appliedIds,
                   int unlockClearLevel);
/// Up to three teams that the player may join at once, best first.
std::vector<TeamSummary> Alternatives(const std::vector<TeamSummary>& candidates, const std::string& excludeId,
                                      int clearLevel);
} // namespace TeamListPresenter

namespace TeamPanelPresenter
{
TeamPanelState Decide(const TeamConfig& config, int clearLevel, bool hasLoaded, const MyTeamState& state);
std::string LockedProgress(int clearLevel, const TeamConfig& config);
/// How many mates the player can still send a life to today; 0 outside a team.
int TabBadge(TeamPanelState state, const std::optional<TeamInfo>& team, const std::string& myUserId,
             const std::optional<TeamHearts>& hearts, const TeamConfig& config);
} // namespace TeamPanelPresenter
} // namespace Pourwell::Team
