#pragma once

#include "team/team_chat_log.h"
#include "team/team_service.h"

namespace Pourwell::Team
{
/// Keeps the chat log in step with the server, and has the team reloaded when a line tells of a change in its roster.
class TeamChat : public Tracked
{
public:
    TeamChat(TeamChatLog& log, TeamService& service, ITeamRepository& repo, ITeamEconomy& economy, TeamSaveData& save);

    void OnHello(const std::string& guildId, const std::vector<TeamChatMessage>& history);
    void OnChat(const TeamChatMessage& message);
    /// What is still under way is dropped with the lines.
    void Reset();

    /// A line that was refused or cancelled stays in the log as failed.
    Task<bool> DeliverAsync(PendingChatPtr pending, std::stop_token token);
    /// Merges the server's history; a refusal changes nothing.
    Task<> LoadAsync(std::stop_token token);

private:
    void SwitchChatTeam(const std::string& guildId);
    /// Before the first load the team is not known, and that load is under way.
    bool IsAnotherTeamThanLoaded(const std::string& guildId) const;
    /// The lines that were new to the log; nothing when the server did not answer, or the log was emptied meanwhile.
    Task<std::optional<std::vector<TeamChatMessage>>> FetchAsync(int after, std::stop_token token);
    void CheckForGap(int lastSeqBefore);
    Task<> FillGapAsync();
    void RefreshForRosterEvents(std::span<const TeamChatMessage> lines, int after);

    TeamChatLog& _log;
    TeamService& _service;
    ITeamRepository& _repo;
    ITeamEconomy& _economy;
    TeamSaveData& _save;
    int _resets = 0;
    /// The line after which some are missing, until they have been asked for.
    std::optional<int> _gapAfter;
};
} // namespace Pourwell::Team
