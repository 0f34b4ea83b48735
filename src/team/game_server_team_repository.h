/*
 * Declares the ITeamRepository whose calls go to the game server. TeamChat holds only the
 * interface, so it depends on neither GameServer nor its records. Each method returns a Task and
 * takes a Token. Strings are taken by value, because a coroutine copies such parameters into its
 * frame, while a reference could end before it resumes.
 */
#pragma once

#include "team/team_repository.h"

namespace Pourwell::Team
{
/// The team calls, made as the game server's guild calls.
class GameServerTeamRepository final : public ITeamRepository
{
public:
    Task<MyTeamState> GetMineAsync(Token token) override;
    Task<std::vector<TeamSummary>> SearchAsync(std::string query, Token token) override;
    Task<TeamInfo> GetAsync(std::string teamId, Token token) override;
    Task<TeamInfo> CreateAsync(std::string name, std::string description, bool isPublic, std::optional<TeamData> data,
                               Token token) override;
    Task<TeamJoinResult> JoinAsync(std::string teamId, Token token) override;
    Task<> CancelJoinAsync(std::string teamId, Token token) override;
    Task<> AcceptAsync(std::string userId, Token token) override;
    Task<> RejectAsync(std::string userId, Token token) override;
    Task<> KickAsync(std::string userId, Token token) override;
    Task<> SetRoleAsync(std::string userId, TeamRole role, Token token) override;
    Task<TeamInfo> PatchAsync(TeamPatch patch, Token token) override;
    // The result tells whether the team was disbanded, not whether leaving worked.
    Task<bool> LeaveAsync(Token token) override;
    Task<bool> SendHeartAsync(std::string userId, Token token) override;
    Task<std::vector<HeartGift>> ClaimHeartsAsync(std::string claimId, Token token) override;
    Task<TeamChatMessage> SendChatAsync(std::string text, Token token) override;
    // TeamChat passes 0 for its first load, and the last Seq before a gap to fill that gap.
    Task<TeamChatPage> GetChatAsync(int after, Token token) override;
    Task<std::optional<PublicProfile>> GetProfileAsync(std::string userId, Token token) override;
};
} // namespace Pourwell::Team
