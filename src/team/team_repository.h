#pragma once

#include "engine/tasks/task.h"
#include "team/team_chat_message.h"
#include "team/team_records.h"

namespace Pourwell::Team
{
/// A team call that the server refused or did not answer. Its message is the code.
class TeamApiException : public Error
{
public:
    TeamApiException(const std::string& code, std::int64_t status, int retryAfterSeconds)
        : Error(code), Code(code), Status(status), RetryAfterSeconds(retryAfterSeconds)
    {
    }

    std::string Code;
    /// 0 when no answer arrived.
    std::int64_t Status;
    int RetryAfterSeconds;
};

/// What is absent stays as it is.
struct TeamPatch
{
    std::optional<std::string> Description{};
    std::optional<bool> IsPublic{};
    std::optional<TeamData> Data{};
};

struct TeamChatPage
{
    /// Of the chat's newest line.
    int Seq = 0;
    std::vector<TeamChatMessage> Lines;
};

/// All that teams ask of the server. Each operation is one call, never retried, that fails with TeamApiException.
class ITeamRepository
{
public:
    using Token = std::stop_token;

    virtual ~ITeamRepository() = default;

    virtual Task<MyTeamState> GetMineAsync(Token token) = 0;
    /// An empty query gives all teams.
    virtual Task<std::vector<TeamSummary>> SearchAsync(std::string query, Token token) = 0;
    virtual Task<TeamInfo> GetAsync(std::string teamId, Token token) = 0;
    virtual Task<TeamInfo> CreateAsync(std::string name, std::string description, bool isPublic,
                                       std::optional<TeamData> data, Token token) = 0;
    virtual Task<TeamJoinResult> JoinAsync(std::string teamId, Token token) = 0;
    virtual Task<> CancelJoinAsync(std::string teamId, Token token) = 0;
    virtual Task<> AcceptAsync(std::string userId, Token token) = 0;
    virtual Task<> RejectAsync(std::string userId, Token token) = 0;
    virtual Task<> KickAsync(std::string userId, Token token) = 0;
    virtual Task<> SetRoleAsync(std::string userId, TeamRole role, Token token) = 0;
    virtual Task<TeamInfo> PatchAsync(TeamPatch patch, Token token) = 0;
    /// Answers whether the team was disbanded.
    virtual Task<bool> LeaveAsync(Token token) = 0;
    /// Answers whether the heart was delivered.
    virtual Task<bool> SendHeartAsync(std::string userId, Token token) = 0;
    /// A claim id that comes again is answered as its first claim was.
    virtual Task<std::vector<HeartGift>> ClaimHeartsAsync(std::string claimId, Token token) = 0;
    virtual Task<TeamChatMessage> SendChatAsync(std::string text, Token token) = 0;
    virtual Task<TeamChatPage> GetChatAsync(int after, Token token) = 0;
    virtual Task<std::optional<PublicProfile>> GetProfileAsync(std::string userId, Token token) = 0;
};
} // namespace Pourwell::Team
