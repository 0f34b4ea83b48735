#include "team/team_chat.h"

namespace Pourwell::Team
{
namespace
{
bool IsRosterEvent(const TeamChatMessage& message)
{
    constexpr std::array<std::string_view, 5> Events{"join", "leave", "kick", "role", "leader"};
    return message.IsSystem && std::ranges::find(Events, message.Event) != Events.end();
}
} // namespace

TeamChat::TeamChat(TeamChatLog& log, TeamService& service, ITeamRepository& repo, ITeamEconomy& economy,
                   TeamSaveData& save)
    : _log(log), _service(service), _repo(repo), _economy(economy), _save(save)
{
    service.Changed.Add(this, [this] { SwitchChatTeam(_service.State().Team ? _service.State().Team->Id : ""); });
}

void TeamChat::OnHello(const std::string& guildId, const std::vector<TeamChatMessage>& history)
{
    SwitchChatTeam(guildId);
    const int last = _log.LastSeq();
    _log.AppendHistory(history);
    // The greeting of a socket that comes back after lines were loaded follows a time away, whose pushes went to
    // nobody: a life sent, a removal (the greeting then names no team and holds none of its lines), a new role. Only
    // the team itself tells of them. The first greeting of an empty log is the start, which loads the team anyway.
    if (last > 0 || IsAnotherTeamThanLoaded(guildId))
        _service.RefreshAsync();
}

bool TeamChat::IsAnotherTeamThanLoaded(const std::string& guildId) const
{
    if (!_service.HasLoaded())
        return false;
    const std::optional<TeamInfo>& team = _service.State().Team;
    return guildId != (team ? team->Id : "");
}

void TeamChat::OnChat(const TeamChatMessage& message)
{
    const int last = _log.LastSeq();
    if (!_log.Append(message))
        return;
    if (IsRosterEvent(message))
        _service.RefreshAsync();
    CheckForGap(last);
}

void TeamChat::Reset()
{
    _log.Reset();
    _gapAfter.reset();
    ++_resets;
}

void TeamChat::SwitchChatTeam(const std::string& guildId)
{
    if (guildId == _save.ChatGuildId)
        return;
    Reset();
    _save.ChatGuildId = guildId;
    _save.LastReadChatSeq = 0;
    _economy.RequestSave();
}

Task<bool> TeamChat::DeliverAsync(PendingChatPtr pending, std::stop_token token)
{
    try
    {
        const TeamChatMessage saved = co_await _repo.SendChatAsync(pending->Text, token);
        const int last = _log.LastSeq();
        _log.Confirm(pending, saved);
        CheckForGap(last);
        co_return true;
    }
    catch (const TeamApiException&)
    {
        _log.Fail(pending);
    }
    catch (const CancelledError&)
    {
        _log.Fail(pending);
    }
    co_return false;
}

Task<> TeamChat::LoadAsync(std::stop_token token)
{
    co_await FetchAsync(0, token);
}

Task<std::optional<std::vector<TeamChatMessage>>> TeamChat::FetchAsync(int after, std::stop_token token)
{
    const int resets = _resets;
    try
    {
        const TeamChatPage page = co_await _repo.GetChatAsync(after, token);
        co_return resets == _resets ? std::optional(_log.AppendHistory(page.Lines)) : std::nullopt;
    }
    catch (const TeamApiException&)
    {
        co_return std::nullopt;
    }
}

void TeamChat::CheckForGap(int lastSeqBefore)
{
    if (!_gapAfter && _log.LastSeq() - lastSeqBefore > 1)
        _gapAfter = lastSeqBefore;
    if (_gapAfter)
        FillGapAsync();
}

Task<> TeamChat::FillGapAsync()
{
    const int after = *std::exchange(_gapAfter, std::nullopt);
    const int resets = _resets;
    const std::optional<std::vector<TeamChatMessage>> missed = co_await FetchAsync(after, {});
    if (missed)
        RefreshForRosterEvents(*missed, after);
    else if (resets == _resets)
        _gapAfter = std::min(after, _gapAfter.value_or(after)); // The next line tries again.
}

void TeamChat::RefreshForRosterEvents(std::span<const TeamChatMessage> lines, int after)
{
    // The first lines of an empty log are old news.
    if (after > 0 && std::ranges::any_of(lines, IsRosterEvent))
        _service.RefreshAsync();
}
} // namespace Pourwell::Team
