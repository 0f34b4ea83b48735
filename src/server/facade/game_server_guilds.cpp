/*
 * Forwards each guild call to the guild endpoints and wraps it in Guarded, which ends the session
 * when the server refuses its credentials and then passes the error on. No guild state is kept
 * here, and arguments go through unchecked. Calls with an answer hand back the guarded task
 * itself, whereas calls without one are coroutines that await it.
 */
#include "server/facade/facade_state.h"
#include "server/game_server.h"

namespace Pourwell::Server
{
Task<MyGuildResponse> GameServer::GetMyGuildAsync(std::stop_token cancel)
{
    // This is no coroutine, so before the setup Apis throws straight from the call and not when
    // the task is awaited.
    return Guarded(Apis().guild.GetMineAsync(cancel));
}

Task<std::vector<GuildSummaryDto>> GameServer::SearchGuildsAsync(const std::string& query, std::stop_token cancel)
{
    return Guarded(Apis().guild.SearchAsync(query, cancel));
}

Task<GuildDto> GameServer::GetGuildAsync(const std::string& guildId, std::stop_token cancel)
{
    return Guarded(Apis().guild.GetAsync(guildId, cancel));
}

Task<GuildDto> GameServer::CreateGuildAsync(const CreateGuildRequest& request, std::stop_token cancel)
{
    return Guarded(Apis().guild.CreateAsync(request, cancel));
}

Task<GuildJoinResponse> GameServer::JoinGuildAsync(const std::string& guildId, std::stop_token cancel)
{
    return Guarded(Apis().guild.JoinAsync(guildId, cancel));
}

// The id is taken by value because a coroutine keeps its parameters in its own frame; a reference
// could outlive the caller's string during the await.
Task<> GameServer::CancelJoinAsync(std::string guildId, std::stop_token cancel)
{
    // Awaited and not returned, so the endpoint's answer is dropped and the caller sees only
    // completion or an exception.
    co_await Guarded(Apis().guild.CancelJoinAsync(guildId, cancel));
}

Task<> GameServer::AcceptRequestAsync(std::string userId, std::stop_token cancel)
{
    co_await Guarded(Apis().guild.AcceptAsync(userId, cancel));
}

Task<> GameServer::RejectRequestAsync(std::string userId, std::stop_token cancel)
{
    co_await Guarded(Apis().guild.RejectAsync(userId, cancel));
}

Task<> GameServer::KickMemberAsync(std::string userId, std::stop_token cancel)
{
    co_await Guarded(Apis().guild.KickAsync(userId, cancel));
}

Task<> GameServer::SetMemberRoleAsync(std::string userId, std::string role, std::stop_token cancel)
{
    co_await Guarded(Apis().guild.SetRoleAsync(userId, role, cancel));
}

Task<GuildDto> GameServer::PatchGuildAsync(const PatchGuildRequest& request, std::stop_token cancel)
{
    return Guarded(Apis().guild.PatchAsync(request, cancel));
}

Task<GuildLeaveResponse> GameServer::LeaveGuildAsync(std::stop_token cancel)
{
    return Guarded(Apis().guild.LeaveAsync(cancel));
}

Task<HeartSendResponse> GameServer::SendHeartAsync(const std::string& userId, std::stop_token cancel)
{
    return Guarded(Apis().guild.SendHeartAsync(userId, cancel));
}

Task<HeartClaimResponse> GameServer::ClaimHeartsAsync(std::stop_token cancel)
{
    // Passes empty braces where the overload with a claimId passes that id.
    return Guarded(Apis().guild.ClaimHeartsAsync({}, cancel));
}

Task<HeartClaimResponse> GameServer::ClaimHeartsAsync(std::string claimId, std::stop_token cancel)
{
    return Guarded(Apis().guild.ClaimHeartsAsync({std::move(claimId)}, cancel));
}

Task<GuildChatMessageDto> GameServer::SendChatAsync(const std::string& text, std::stop_token cancel)
{
    return Guarded(Apis().guild.SendChatAsync(text, cancel));
}

Task<GuildChatListResponse> GameServer::GetChatAsync(int after, std::stop_token cancel)
{
    return Guarded(Apis().guild.GetChatAsync(after, cancel));
}
} // namespace Pourwell::Server
