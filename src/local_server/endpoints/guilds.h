#pragma once

#include "local_server/endpoints/call.h"

// What the endpoint families of guilds, members, hearts and chat share.
namespace Pourwell::LocalServer
{
inline constexpr int MaxGuildMembers = 30;
inline constexpr const char* LeaderRole = "leader";
inline constexpr const char* ViceRole = "vice";
inline constexpr const char* MemberRole = "member";

struct Membership
{
    std::string guild;
    std::string role;

    bool IsLeader() const { return role == LeaderRole; }
    /// May answer applications, and kick plain members.
    bool IsManager() const { return role != MemberRole; }
};

std::optional<Membership> FindMembership(const Call& call, const std::string& player);
/// The caller's. Refuses when there is none.
Membership RequireMembership(const Call& call);
/// That of the player whom the path names. Refuses unless that is another member of the caller's guild.
Membership RequireTeammate(const Call& call);
/// Refuses a player who is in a guild, or has just left one.
void RequireFreeToJoin(const Call& call, const std::string& player);
/// Refuses an unknown id.
Json GuildSummary(const Call& call, const std::string& guild);

/// Withdraws the player's applications too.
void AddMember(const Call& call, const std::string& guild, const std::string& player, const char* role);
/// For a deleted account: takes the caller out of any guild, whose lead passes on if need be.
void AbandonGuild(const Call& call);

void PushGuildEvent(const Call& call, const std::string& player, const char* event);
void PushToGuild(const Call& call, const std::string& guild, const Json& message);
void PostSystemLine(const Call& call, const std::string& guild, const std::string& player, const char* event);
/// The latest lines after a sequence number, oldest first.
Json ChatLinesAfter(const Call& call, const std::string& guild, int after);

Json HeartCounters(const Call& call);
bool HasSentHeartToday(const Call& call, const std::string& receiver);
bool IsHeartBoxFull(const Call& call, const std::string& receiver);
} // namespace Pourwell::LocalServer
