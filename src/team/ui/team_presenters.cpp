/*
 * Turns team records, the player's level and the config into what the team screens show: member
 * rows, cards, menu actions, the state of the panel and its badge. The functions keep no state of
 * their own, so equal records give equal models, apart from the language that Loc supplies. Many
 * of them are chains of checks in which the first match wins, so the order of the checks is part
 * of the rule. Joining and life-sending limits come from the shared policies rather than being
 * worked out again here.
 */
#include "team/ui/team_presenters.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "localization/loc.h"
#include "team/team_rules.h"

#include <algorithm>

namespace Pourwell::Team
{
// An ordinary member gets an empty badge, and a level below 1 an empty level text.
MemberRowModel TeamInfoPresenter::Row(const TeamMember& member, const std::string& myUserId)
{
    MemberRowModel row;
    row.Name = member.Name;
    if (member.Role == TeamRole::Vice)
        row.RoleBadge = Loc::Get("Team_RoleCoLeader");
    else if (member.Role == TeamRole::Leader)
        row.RoleBadge = Loc::Get("Team_RoleLeader");
    if (member.Level() >= 1)
        row.LevelText = Loc::Get("Common_LvN", member.Level());
    row.IsMe = member.UserId == myUserId;
    row.IsLeader = member.Role == TeamRole::Leader;
    row.IsCoLeader = member.Role == TeamRole::Vice;
    return row;
}

TeamMember TeamInfoPresenter::FindMember(const std::optional<TeamInfo>& team, const std::string& userId,
                                         const std::string& fallbackName)
{
    if (team)
    {
        const auto found = std::ranges::find(team->Members, userId, &TeamMember::UserId);
        if (found != team->Members.end())
            return *found;
    }
    // The role and the level keep the defaults of the record, so callers can draw it like any
    // other member.
    TeamMember stranger;
    stranger.UserId = userId;
    stranger.Name = fallbackName;
    return stranger;
}

// A smaller rank sorts earlier; any role other than leader and co-leader gets 2.
int TeamInfoPresenter::Rank(TeamRole role)
{
    if (role == TeamRole::Leader)
        return 0;
    return role == TeamRole::Vice ? 1 : 2;
}

std::vector<TeamMember> TeamInfoPresenter::Sorted(const TeamInfo& team)
{
    std::vector<TeamMember> members = team.Members;
    // Works on a copy, and the stable sort keeps the team's own order for equal role and level. A
    // member of level 50, a co-leader of level 3 and a leader of level 1 come out as leader,
    // co-leader, member.
    std::ranges::stable_sort(members, [](const TeamMember& left, const TeamMember& right) {
        if (Rank(left.Role) != Rank(right.Role))
            return Rank(left.Role) < Rank(right.Role);
        return left.Level() > right.Level();
    });
    return members;
}

bool TeamInfoPresenter::HasMenu(const std::optional<TeamMember>& target, const std::string& myUserId)
{
    return target && target->UserId != myUserId;
}

std::vector<MemberAction> TeamInfoPresenter::Actions(TeamRole myRole, const TeamMember& target,
                                                     const std::string& myUserId)
{
    if (target.UserId == myUserId)
        return {};
    // A co-leader may kick ordinary members and nothing more: the leader and other co-leaders give
    // an empty menu.
    if (myRole == TeamRole::Vice)
        return target.Role == TeamRole::Member ? std::vector{MemberAction::Kick} : std::vector<MemberAction>{};
    if (myRole != TeamRole::Leader)
        return {};
    const MemberAction roleChange = target.Role == TeamRole::Vice ? MemberAction::Demote : MemberAction::Promote;
    return {roleChange, MemberAction::Kick, MemberAction::MakeLeader};
}

// memberCount includes the leader: with 1 the team goes with them, from 2 on the lead has to be
// handed over first.
LeaveMode TeamInfoPresenter::Leave(TeamRole myRole, int memberCount)
{
    if (myRole != TeamRole::Leader)
        return LeaveMode::Normal;
    return memberCount < 2 ? LeaveMode::AloneLeaderDeletes : LeaveMode::LeaderMustDelegate;
}

bool TeamInfoPresenter::CanEdit(TeamRole role)
{
    return role == TeamRole::Leader;
}

bool TeamInfoPresenter::CanSeeRequests(TeamRole role)
{
    return role == TeamRole::Vice || role == TeamRole::Leader;
}

// The player counts with the higher of the recorded level and myClearLevel: with a record of 0, a
// clear level of 37 and a best mate of 30, the result is 37. A team without members gives 0.
int TeamInfoPresenter::BestLevel(const TeamInfo& team, const std::string& myUserId, int myClearLevel)
{
    int best = 0;
    for (const TeamMember& member : team.Members)
        best = std::max(best, member.UserId == myUserId ? std::max(member.Level(), myClearLevel) : member.Level());
    return best;
}

std::string TeamListPresenter::Header(const std::optional<std::string>& query, int count)
{
    if (!query || Trim(*query).empty())
        return Loc::Get("Team_Recommended");
    return Loc::Get("Team_ResultsN", count);
}

bool TeamListPresenter::Contains(const std::vector<std::string>& ids, const std::string& id)
{
    return std::ranges::find(ids, id) != ids.end();
}

TeamCardModel TeamListPresenter::Card(const TeamSummary& team, int clearLevel,
                                      const std::vector<std::string>& appliedIds, int unlockClearLevel)
{
    TeamCardModel card;
    card.Id = team.Id;
    card.Name = team.Name;
    card.Description = team.Description;
    card.MembersText = Format("{0}/{1}", team.MemberCount, team.MaxMembers);
    if (team.Data)
    {
        const int minLevel = team.Data->MinLevel;
        // A minimum at or below the unlock level bars nobody who can use teams, so it reads as no
        // limit: with an unlock level of 20, a minimum of 20 shows no limit and 35 shows the
        // level. Without Data the text stays empty.
        card.LevelText = minLevel > unlockClearLevel ? Loc::Get("Common_LvNPlus", minLevel) : Loc::Get("Team_NoLimit");
    }

    // Full comes before the level and the level before a pending request, so a full team that was
    // also applied to reads as full and is not dimmed.
    if (TeamJoinPolicy::IsFull(team.MemberCount, team.MaxMembers))
    {
        card.Action = TeamCardAction::Full;
        card.ButtonText = Loc::Get("Team_Full");
    }
    else if (team.Data && clearLevel < team.Data->MinLevel)
    {
        card.Action = TeamCardAction::LevelTooLow;
        card.ButtonText = card.LevelText;
        card.Dimmed = true;
    }
    else if (Contains(appliedIds, team.Id))
    {
        card.Action = TeamCardAction::Applied;
        card.ButtonText = Loc::Get("Team_Requested");
    }
    else
    {
        card.Action = team.IsPublic ? TeamCardAction::Join : TeamCardAction::Request;
        card.ButtonText = Loc::Get("Team_View");
    }
    return card;
}

std::vector<TeamSummary> TeamListPresenter::Alternatives(const std::vector<TeamSummary>& candidates,
                                                         const std::string& excludeId, int clearLevel)
{
    constexpr int MaxAlternatives = 3;
    std::vector<TeamSummary> pool;
    std::ranges::copy_if(candidates, std::back_inserter(pool),
                         [&excludeId](const TeamSummary& team) { return team.Id != excludeId; });
    std::vector<TeamSummary> chosen;
    // Each pass takes the best pick and erases its id from the pool, so no team is chosen twice
    // and the loop ends after three picks or when the policy finds none.
    while (CountOf(chosen) < MaxAlternatives)
    {
        const std::optional<TeamSummary> pick = TeamJoinPolicy::PickQuickJoin(pool, clearLevel);
        if (!pick)
            break;
        chosen.push_back(*pick);
        std::erase_if(pool, [&pick](const TeamSummary& team) { return team.Id == pick->Id; });
    }
    return chosen;
}

// The order matters: a locked player sees the lock even when nothing has loaded, and the team is
// looked at only after a load, so an empty state is not mistaken for having no team.
TeamPanelState TeamPanelPresenter::Decide(const TeamConfig& config, int clearLevel, bool hasLoaded,
                                          const MyTeamState& state)
{
    if (!config.Enabled)
        return TeamPanelState::Disabled;
    if (clearLevel < config.UnlockClearLevel)
        return TeamPanelState::Locked;
    if (!hasLoaded)
        return TeamPanelState::Offline;
    return state.Team ? TeamPanelState::InTeam : TeamPanelState::NoTeam;
}

std::string TeamPanelPresenter::LockedProgress(int clearLevel, const TeamConfig& config)
{
    // Meant for the locked state, where the difference is at least 1: an unlock level of 20 at
    // level 19 leaves 1 and takes the singular text, at level 15 it leaves 5.
    const int left = config.UnlockClearLevel - clearLevel;
    return Loc::Get(left == 1 ? "Team_LevelProgressOne" : "Team_LevelProgressMany", clearLevel, left);
}

int TeamPanelPresenter::TabBadge(TeamPanelState state, const std::optional<TeamInfo>& team, const std::string& myUserId,
                                 const std::optional<TeamHearts>& hearts, const TeamConfig& config)
{
    if (state != TeamPanelState::InTeam || !team)
        return 0;
    const int remaining = TeamHeartSendPolicy::RemainingToday(hearts, config);
    int count = 0;
    for (const TeamMember& member : team->Members)
    {
        // The badge stops at today's remaining sends: five mates who could receive with two sends
        // left give 2.
        if (count >= remaining)
            break;
        // Evaluated as if online, so the badge does not drop to 0 when the connection does.
        if (member.UserId != myUserId &&
            TeamHeartSendPolicy::Evaluate(member, hearts, true, config) == HeartButtonState::Sendable)
            ++count;
    }
    return count;
}
} // namespace Pourwell::Team
