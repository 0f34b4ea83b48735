/*
 * Turns each team call into one game server call and maps the answer to the team's own types.
 * Every call goes through Call, which names TeamApiException as the type that failures are
 * rethrown as. Methods with an answer to map are coroutines, while those without one return the
 * wrapped task directly. The class keeps no state, so nothing is remembered between calls.
 */
#include "team/game_server_team_repository.h"

#include "server/api/rethrow_as.h"
#include "server/game_server.h"
#include "team/team_dto_mapper.h"

namespace Pourwell::Team
{
using Server::GameServer;

namespace
{
// TeamChat catches TeamApiException around its repository calls, so a server call made without
// this wrapper could get past those handlers.
template <typename T>
Task<T> Call(Task<T> call)
{
    return Server::RethrowAs<TeamApiException>(std::move(call));
}
} // namespace

Task<MyTeamState> GameServerTeamRepository::GetMineAsync(Token token)
{
    co_return TeamDtoMapper::ToState(co_await Call(GameServer::GetMyGuildAsync(token)));
}

Task<std::vector<TeamSummary>> GameServerTeamRepository::SearchAsync(std::string query, Token token)
{
    // An answer without guilds gives an empty list, not an error.
    std::vector<TeamSummary> teams;
    for (const Server::GuildSummaryDto& guild : co_await Call(GameServer::SearchGuildsAsync(query, token)))
        teams.push_back(TeamDtoMapper::ToSummary(guild));
    co_return teams;
}

Task<TeamInfo> GameServerTeamRepository::GetAsync(std::string teamId, Token token)
{
    co_return TeamDtoMapper::ToInfo(co_await Call(GameServer::GetGuildAsync(teamId, token)));
}

Task<TeamInfo> GameServerTeamRepository::CreateAsync(std::string name, std::string description, bool isPublic,
                                                     std::optional<TeamData> data, Token token)
{
    // Missing data becomes an empty object here, whereas PatchAsync sends a default Json. The
    // request is a local of the coroutine, so it lives until the awaited call is done.
    const Server::CreateGuildRequest request{name, description, isPublic, TeamDataCodec::Write(data)};
    co_return TeamDtoMapper::ToInfo(co_await Call(GameServer::CreateGuildAsync(request, token)));
}

Task<TeamJoinResult> GameServerTeamRepository::JoinAsync(std::string teamId, Token token)
{
    const Server::GuildJoinResponse answer = co_await Call(GameServer::JoinGuildAsync(teamId, token));
    // Only the exact text "applied" gives Applied; any other result, an unknown one too, counts as
    // Joined.
    co_return answer.result == "applied" ? TeamJoinResult::Applied : TeamJoinResult::Joined;
}

Task<> GameServerTeamRepository::CancelJoinAsync(std::string teamId, Token token)
{
    // There is no answer to map, so this is no coroutine: it returns the task and moves the id on.
    return Call(GameServer::CancelJoinAsync(std::move(teamId), token));
}

Task<> GameServerTeamRepository::AcceptAsync(std::string userId, Token token)
{
    return Call(GameServer::AcceptRequestAsync(std::move(userId), token));
}

Task<> GameServerTeamRepository::RejectAsync(std::string userId, Token token)
{
    return Call(GameServer::RejectRequestAsync(std::move(userId), token));
}

Task<> GameServerTeamRepository::KickAsync(std::string userId, Token token)
{
    return Call(GameServer::KickMemberAsync(std::move(userId), token));
}

Task<> GameServerTeamRepository::SetRoleAsync(std::string userId, TeamRole role, Token token)
{
    return Call(GameServer::SetMemberRoleAsync(std::move(userId), TeamDtoMapper::ToWire(role), token));
}

Task<TeamInfo> GameServerTeamRepository::PatchAsync(TeamPatch patch, Token token)
{
    // A patch without Data stays distinct from one with Data whose optional fields are unset.
    // Write puts in minLevel whenever there is Data, so a patch meant for the flag alone still
    // sends a level.
    const Json data = patch.Data ? TeamDataCodec::Write(patch.Data) : Json();
    const Server::PatchGuildRequest request{patch.Description, patch.IsPublic, data};
    co_return TeamDtoMapper::ToInfo(co_await Call(GameServer::PatchGuildAsync(request, token)));
}

Task<bool> GameServerTeamRepository::LeaveAsync(Token token)
{
    co_return (co_await Call(GameServer::LeaveGuildAsync(token))).disbanded;
}

Task<bool> GameServerTeamRepository::SendHeartAsync(std::string userId, Token token)
{
    co_return (co_await Call(GameServer::SendHeartAsync(userId, token))).delivered;
}

Task<std::vector<HeartGift>> GameServerTeamRepository::ClaimHeartsAsync(std::string claimId, Token token)
{
    // Entries are copied as they come, without adding up: a sender listed twice gives two gifts.
    const Server::HeartClaimResponse answer = co_await Call(GameServer::ClaimHeartsAsync(std::move(claimId), token));
    std::vector<HeartGift> gifts;
    for (const Server::HeartSenderDto& sender : answer.from)
        gifts.push_back({sender.userId, sender.name, sender.count});
    co_return gifts;
}

Task<TeamChatMessage> GameServerTeamRepository::SendChatAsync(std::string text, Token token)
{
    co_return TeamDtoMapper::ToChat(co_await Call(GameServer::SendChatAsync(text, token)));
}

Task<TeamChatPage> GameServerTeamRepository::GetChatAsync(int after, Token token)
{
    const Server::GuildChatListResponse answer = co_await Call(GameServer::GetChatAsync(after, token));
    // Lines keep the server's order; TeamChatLog finds each line's place by Seq, so no sorting is
    // needed here.
    TeamChatPage page{answer.seq, {}};
    std::ranges::transform(answer.messages, std::back_inserter(page.Lines), TeamDtoMapper::ToChat);
    co_return page;
}

Task<std::optional<PublicProfile>> GameServerTeamRepository::GetProfileAsync(std::string userId, Token token)
{
    co_return TeamDtoMapper::ReadProfile(co_await Call(GameServer::GetPlayerDataAsync(userId, token)));
}
} // namespace Pourwell::Team
