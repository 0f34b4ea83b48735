#pragma once

#include "server/api/guild_records.h"
#include "team/team_chat_message.h"
#include "team/team_records.h"

namespace Pourwell::Team
{
/// A team's settings as the server's free-form "data" object.
namespace TeamDataCodec
{
Json Write(const std::optional<TeamData>& data);
/// A value of the wrong kind leaves its field at the default.
TeamData Read(const Json& data);
} // namespace TeamDataCodec

/// From the server's guild records to the game's.
namespace TeamDtoMapper
{
/// An unknown role is a member.
TeamRole ToRole(const std::optional<std::string>& role);
const char* ToWire(TeamRole role);

TeamInfo ToInfo(const Server::GuildDto& guild);
TeamMember ToMember(const Server::GuildMemberDto& member);
TeamSummary ToSummary(const Server::GuildSummaryDto& guild);
TeamChatMessage ToChat(const Server::GuildChatMessageDto& line);
MyTeamState ToState(const Server::MyGuildResponse& response);

std::vector<std::string> ReadApplied(const Json& applied);
/// From a player's public fields; only the level, when they hold no readable cloud save.
std::optional<PublicProfile> ReadProfile(const Json& fields);
} // namespace TeamDtoMapper
} // namespace Pourwell::Team
