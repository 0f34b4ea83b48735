/*
 * Holds the player's last loaded team state and carries out team actions against the repository.
 * An action calls the server first and changes the state after success, either by a fresh load or
 * by editing the loaded copy, and then tracks the event for analytics. Creates, hearts and claims
 * are noted in the save data, so that RefreshAsync can settle or resume what a restart or a lost
 * answer cut short. Coroutines interleave at each wait, so the state may be replaced there: values
 * needed from before are copied, and running joins, leaves and kicks are kept as tasks that a
 * repeated press shares.
 */
#include "team/team_service.h"

#include "base/scope_exit.h"
#include "base/strings.h"

namespace Pourwell::Team
{
namespace Value = TeamAnalyticsValue;

namespace
{
constexpr std::int64_t DayRetryMs = 30'000;

bool Lists(const std::vector<std::string>& ids, const std::string& id)
{
    return std::ranges::find(ids, id) != ids.end();
}

// A role other than Leader or Vice is reported as a change to plain member.
const char* ActionOf(TeamRole newRole)
{
    if (newRole == TeamRole::Leader)
        return Value::ManageGiveLeader;
    return newRole == TeamRole::Vice ? Value::ManageSetVice : Value::ManageSetMember;
}
} // namespace

// The bank's cap is read from the config once, here. The repository, economy, save data and
// analytics are held by reference and must outlive the service.
TeamService::TeamService(ITeamRepository& repo, ITeamEconomy& economy, TeamSaveData& save,
                         std::function<TeamConfig()> config, ITeamAnalytics& analytics)
    : _repo(repo), _economy(economy), _save(save), _config(std::move(config)), _analytics(analytics),
      _bank(save, std::bind_front(&ITeamEconomy::TeamHeartBankCount, &economy),
            std::bind_front(&ITeamEconomy::SetTeamHeartBankCount, &economy), _config().BankCap),
      _profiles(repo, economy)
{
    // The count comes from the player record and the senders from the device's save, so the two
    // may disagree at the start.
    _bank.Normalize();
}

bool TeamService::IsDayStale(std::int64_t nowMs) const
{
    // Without a load there is nothing to be stale. The team day is compared, not the age: a load
    // one minute before the team's midnight is stale one minute later.
    return _loadedAtMs && KstDay::DayKey(nowMs) != KstDay::DayKey(*_loadedAtMs);
}

bool TeamService::IsFresh(std::int64_t nowMs, std::int64_t maxAgeMs) const
{
    // A clock set back before the load would give a negative age that passes the last test, so it
    // is ruled out first. Loaded at 10000 with a maximum age of 5000, the state is fresh at 14999
    // but not at 15000 or 9999.
    return _loadedAtMs && !IsDayStale(nowMs) && nowMs >= *_loadedAtMs && nowMs - *_loadedAtMs < maxAgeMs;
}

// A failed load leaves the state and its time untouched, and the caller gets the last good state.
Task<MyTeamState> TeamService::RefreshAsync(Token token)
{
    const Task<MyTeamState> call = _repo.GetMineAsync(token);
    if (co_await Try(call))
    {
        _state = call.Result();
        _loadedAtMs = _economy.NowMs();
        // Settling comes before RaiseChanged, so that listeners find creates and hearts already
        // settled.
        SettleAfterLoad();
        TrackApproval();
        RaiseChanged();
        // A claim left without an answer is taken up after a good load; the refresh does not wait
        // for it.
        if (!_save.PendingHeartClaimId.empty())
            ClaimToBankAsync();
    }
    co_return _state;
}

void TeamService::SettleCreate(bool created)
{
    // The saved name marks an open create. It is cleared with the charge, so a second settlement
    // returns here and takes no gold.
    if (_save.PendingCreateName.empty())
        return;
    // The price noted at the time of the request is charged, even if the config has changed since.
    if (created)
        _economy.TrySpendGold(_save.PendingCreateCost, Analytics::GoldSink::TeamCreate);
    _save.PendingCreateName.clear();
    _save.PendingCreateCost = 0;
    _economy.SaveNow();
}

void TeamService::SettleAfterLoad()
{
    // A create that was cut short went through when the player now leads a team of that name. One still under way
    // is settled by its own answer, which this load may have come ahead of.
    if (!_save.PendingCreateName.empty() && !_creating)
    {
        const bool created =
            _state.Team && _state.Role == TeamRole::Leader && _state.Team->Name == _save.PendingCreateName;
        SettleCreate(created);
    }
    // A life that was cut short went through when the server counts it as sent. The same holds for those under way.
    const std::vector<std::string> pending = _save.PendingHeartUserIds;
    // The loop runs over a copy, so removing entries from the saved list cannot disturb it.
    for (const std::string& userId : pending)
    {
        // A heart still under way is left to its own answer, as this load may predate its
        // delivery.
        if (_sending.contains(userId))
            continue;
        const TeamMember* member = FindMember(userId);
        // A receiver who is no longer in the roster counts as not sent.
        SettleHeart(userId, member && member->HeartSent);
    }
}

Task<> TeamService::RefreshAfterGuildEventAsync(std::string guildEvent, Token token)
{
    // The refresh replaces the state, and the event needs the team and role that were lost.
    const MyTeamState before = _state;
    co_await RefreshAsync(token);
    // While the player is leaving, LeaveOnceAsync tracks the departure itself, and a second event
    // here would count it twice.
    const bool lostTeam = !_leaving && before.Team && !_state.Team && _lastError.empty();
    if (lostTeam && (guildEvent == Value::LeaveKicked || guildEvent == Value::LeaveDisbanded))
        TrackLeft(*before.Team, before.Role, guildEvent);
}

// Suited to frequent calls: it does nothing while a day refresh runs, within 30 seconds of the
// last attempt, or on the day of the load. An attempt at 100000 that fails is repeated from 130000
// on.
void TeamService::RefreshIfDayStale(std::int64_t nowMs)
{
    if (_dayRefresh.IsRunning() || nowMs < _dayRetryAtMs || !IsDayStale(nowMs))
        return;
    _dayRetryAtMs = nowMs + DayRetryMs;
    _dayRefresh = RefreshAsync();
}

void TeamService::TrackApproval()
{
    // The saved list still holds the applications from before this load, so a team found in it has
    // approved the player. RememberApplied overwrites that list and must come second.
    if (const std::optional<TeamInfo>& team = _state.Team; team && Lists(_save.AppliedTeamIds, team->Id))
        _analytics.Joined(team->Id, Value::MethodApproved, team->MemberCount, team->IsPublic);
    RememberApplied();
}

void TeamService::RememberApplied()
{
    // The exchange stores the new list and returns the old one, so an unchanged list asks for no
    // save.
    if (std::exchange(_save.AppliedTeamIds, _state.AppliedTeamIds) != _state.AppliedTeamIds)
        _economy.RequestSave();
}

Task<std::vector<TeamSummary>> TeamService::SearchAsync(std::string query, Token token)
{
    const Task<std::vector<TeamSummary>> call = _repo.SearchAsync(query, token);
    const bool found = co_await Try(call);
    // A failure gives an empty list, just as a search without matches does.
    co_return found ? call.Result() : std::vector<TeamSummary>();
}

Task<std::optional<TeamInfo>> TeamService::GetTeamAsync(std::string teamId, Token token)
{
    const Task<TeamInfo> call = _repo.GetAsync(teamId, token);
    const bool found = co_await Try(call);
    co_return found ? std::optional(call.Result()) : std::nullopt;
}

// Searches with an empty query, then tries the best candidate until one lets the player in, takes
// an application or fails for another reason than a recent removal. Each pass that goes on drops
// its team from the candidates, so the loop ends.
Task<QuickJoinOutcome> TeamService::QuickJoinAsync(Token token)
{
    const auto fail = [this](const char* reason, QuickJoinOutcome outcome) {
        _analytics.JoinFailed(Value::MethodQuickJoin, reason);
        return outcome;
    };
    if (const JoinBlock block = OwnJoinBlock(); block != JoinBlock::None)
        co_return fail(Value::Fail(block), QuickJoinOutcome::Blocked);

    const Task<std::vector<TeamSummary>> search = _repo.SearchAsync({}, token);
    if (!co_await NoteFailure(search))
        co_return fail(Value::Fail(_lastError), QuickJoinOutcome::Failed);
    std::vector<TeamSummary> candidates = search.Result();
    std::optional<TeamSummary> pick;
    while (true)
    {
        pick = TeamJoinPolicy::PickQuickJoin(candidates, _economy.ClearLevel());
        if (!pick)
            co_return fail(Value::FailNoCandidate, QuickJoinOutcome::NoCandidate);
        // Kept so that a refusal that is passed over does not remain as the last error when a
        // later team succeeds.
        const std::string errorBefore = _lastError;
        const Task<TeamJoinResult> join = _repo.JoinAsync(pick->Id, token);
        if (co_await NoteFailure(join))
        {
            if (join.Result() == TeamJoinResult::Applied)
            {
                // The team was closed after the search had listed it.
                NoteApplication(pick->Id);
                co_return QuickJoinOutcome::Applied;
            }
            break;
        }
        if (_lastError != KickedFromTeamCode)
            co_return fail(Value::Fail(_lastError), QuickJoinOutcome::Failed);
        // A team that removed the player lately stays closed to them for a while, though the search lists it: the
        // quick join passes over it to the next best team.
        _lastError = errorBefore;
        std::erase_if(candidates, [closed = pick->Id](const TeamSummary& team) { return team.Id == closed; });
    }
    // The count was listed before the player joined, so a team listed with 12 members is reported
    // with 13.
    _analytics.Joined(pick->Id, Value::MethodQuickJoin, pick->MemberCount + 1, pick->IsPublic);
    co_await RefreshAsync(token);
    co_return QuickJoinOutcome::Joined;
}

Task<std::optional<TeamJoinResult>> TeamService::JoinAsync(std::string teamId, Token token)
{
    // A join button pressed again before the server has answered: the second press waits for the same answer, as
    // a second join would be refused by the team that the first one is joining.
    if (_joining.IsRunning() && _joiningTeamId == teamId)
        return _joining;
    // The id is copied here before the next line moves it away. A press for another team starts
    // its own join and takes the place of the remembered one.
    _joiningTeamId = teamId;
    return _joining = JoinOnceAsync(std::move(teamId), token);
}

Task<std::optional<TeamJoinResult>> TeamService::JoinOnceAsync(std::string teamId, Token token)
{
    // Blocks that lie with the player are found without a call; whether the team is full or asks
    // for a higher level is left to the server here.
    if (const JoinBlock block = OwnJoinBlock(); block != JoinBlock::None)
    {
        TrackJoinBlocked(block);
        co_return std::nullopt;
    }
    const Task<TeamJoinResult> join = _repo.JoinAsync(teamId, token);
    if (!co_await NoteFailure(join))
    {
        _analytics.JoinFailed(Value::MethodJoin, Value::Fail(_lastError));
        co_return std::nullopt;
    }
    if (join.Result() == TeamJoinResult::Applied)
    {
        NoteApplication(teamId);
        co_return TeamJoinResult::Applied;
    }

    co_await RefreshAsync(token);
    // The refresh may have failed or shown another team. The event then reports 0 members and a
    // public team.
    const bool shown = _state.Team && _state.Team->Id == teamId;
    _analytics.Joined(teamId, Value::MethodJoin, shown ? _state.Team->MemberCount : 0, !shown || _state.Team->IsPublic);
    co_return TeamJoinResult::Joined;
}

JoinBlock TeamService::OwnJoinBlock() const
{
    return TeamJoinPolicy::CheckSelf(_economy.ClearLevel(), _state, _economy.NowMs(), _config());
}

void TeamService::TrackJoinBlocked(JoinBlock block)
{
    if (block != JoinBlock::None)
        _analytics.JoinFailed(Value::MethodJoin, Value::Fail(block));
}

// Adds the application to the loaded state without a new load, and saves it, so that TrackApproval
// can recognise the approval later.
void TeamService::NoteApplication(const std::string& teamId)
{
    if (!Lists(_state.AppliedTeamIds, teamId))
        _state.AppliedTeamIds.push_back(teamId);
    RememberApplied();
    _analytics.Applied(teamId, Value::Apply);
    RaiseChanged();
}

Task<bool> TeamService::CancelJoinAsync(std::string teamId, Token token)
{
    if (!co_await Try(_repo.CancelJoinAsync(teamId, token)))
        co_return false;
    std::vector<std::string>& applied = _state.AppliedTeamIds;
    if (const auto first = std::ranges::find(applied, teamId); first != applied.end())
        applied.erase(first);
    // The saved list must lose the team too, or joining it later by another way would be tracked
    // as an approval.
    RememberApplied();
    _analytics.Applied(teamId, Value::Cancel);
    RaiseChanged();
    co_return true;
}

Task<bool> TeamService::CreateAsync(std::string name, std::string description, bool isPublic,
                                    std::optional<TeamData> data, Token token)
{
    const TeamConfig config = _config();
    const std::string trimmed = Trim(name);
    // Lengths are in UTF-16 units, so a character outside the basic plane counts as 2. The name is
    // measured without its outer spaces, the description as given.
    const int length = Utf16Length(trimmed);
    if (length < config.NameMin || length > config.NameMax || Utf16Length(description) > config.DescriptionMax)
    {
        _lastError = InvalidInputCode;
        co_return false;
    }
    // One that got no answer is settled first, by a load, or the server's refusal of this one would pass for its.
    if (!_save.PendingCreateName.empty())
    {
        co_await RefreshAsync(token);
        // The name is still there if the load failed or if another create is under way, which a
        // load does not settle.
        if (!_save.PendingCreateName.empty())
            co_return false;
    }
    // Checked after the settlement, which may have taken gold or shown that the player already has
    // a team.
    if (TeamJoinPolicy::CheckCreate(_economy.ClearLevel(), _economy.Gold(), _state, _economy.NowMs(), config) !=
        CreateBlock::None)
        co_return false;
    // Noted before the call: a kill while the server creates the team still charges for it after the restart.
    _save.PendingCreateName = trimmed;
    _save.PendingCreateCost = config.CreateCostGold;
    _economy.SaveNow();
    _creating = true;
    // Clears the flag on each way out, exceptions included; left set, it would keep later loads
    // from settling a create.
    const ScopeExit done([this] { _creating = false; });
    if (!co_await Try(_repo.CreateAsync(trimmed, description, isPublic, data, token)))
    {
        // A create that got no answer may have been made all the same: the next load settles it.
        if (!_lastErrorUnanswered)
            SettleCreate(false);
        co_return false;
    }

    // Charges and clears the note before the load, so SettleAfterLoad finds nothing left to
    // settle.
    SettleCreate(true);
    co_await RefreshAsync(token);
    _analytics.Joined(TeamId(), Value::MethodCreate, _state.Team ? _state.Team->MemberCount : 1, isPublic);
    co_return true;
}

Task<bool> TeamService::LeaveAsync(Token token)
{
    // A second press of the confirmation before the answer: a second leave would be refused, as the player left.
    if (_leave.IsRunning())
        return _leave;
    return _leave = LeaveOnceAsync(token);
}

Task<bool> TeamService::LeaveOnceAsync(Token token)
{
    // The refresh below drops the team, and the guild event may bring a refresh even earlier, so
    // the team and role are copied first.
    const MyTeamState before = _state;
    // Stays set through the refresh at the end, so that a guild event arriving meanwhile is not
    // tracked as a loss of the team.
    _leaving = true;
    const ScopeExit done([this] { _leaving = false; });
    const Task<bool> disbanded = _repo.LeaveAsync(token);
    if (!co_await Try(disbanded))
        co_return false;
    if (before.Team)
        TrackLeft(*before.Team, before.Role, disbanded.Result() ? Value::LeaveDisbanded : Value::LeaveSelf);
    co_await RefreshAsync(token);
    co_return true;
}

void TeamService::TrackLeft(const TeamInfo& team, TeamRole role, const std::string& reason)
{
    _analytics.Left(team.Id, reason, Value::Role(role), team.MemberCount);
}

Task<bool> TeamService::PatchAsync(TeamPatch patch, Token token)
{
    const Task<TeamInfo> call = _repo.PatchAsync(patch, token);
    if (!co_await Try(call))
        co_return false;
    if (_state.Team)
    {
        // Just the fields that a patch can change are taken over; the roster and the rest stay as
        // loaded.
        const TeamInfo updated = call.Result();
        _state.Team->Description = updated.Description;
        _state.Team->Data = updated.Data;
        _state.Team->IsPublic = updated.IsPublic;
    }
    TrackManaged(Value::ManageEdit);
    RaiseChanged();
    co_return true;
}

Task<bool> TeamService::KickAsync(std::string userId, Token token)
{
    // As for a leave: a second removal of the same member would be refused, as the member is gone.
    if (_kick.IsRunning() && _kickUserId == userId)
        return _kick;
    // Set before the call starts, so that a press for the same member finds it; a kick of another
    // member is not held back.
    _kickUserId = userId;
    return _kick = KickOnceAsync(std::move(userId), token);
}

Task<bool> TeamService::KickOnceAsync(std::string userId, Token token)
{
    if (!co_await Try(_repo.KickAsync(userId, token)))
        co_return false;
    const auto isKicked = [&](const TeamMember& member) { return member.UserId == userId; };
    // The count falls just when a row was removed: a refresh during the call may already have
    // dropped the member and lowered it.
    if (_state.Team && std::erase_if(_state.Team->Members, isKicked) > 0)
        --_state.Team->MemberCount;
    TrackManaged(Value::ManageKick);
    RaiseChanged();
    co_return true;
}

Task<bool> TeamService::SetRoleAsync(std::string userId, TeamRole role, Token token)
{
    // A member found also proves that a team is loaded, which the count below relies on.
    if (!FindMember(userId))
        co_return false;
    // With MaxVice 2 and two vices in the roster, a third is refused here without a call.
    if (role == TeamRole::Vice &&
        std::ranges::count(_state.Team->Members, role, &TeamMember::Role) >= _config().MaxVice)
    {
        _lastError = MaxViceCode;
        co_return false;
    }
    if (!co_await Try(_repo.SetRoleAsync(userId, role, token)))
        co_return false;

    // Must come before the refresh: after handing over the leadership the player's own role has
    // changed, and the event should carry the role they acted in.
    TrackManaged(ActionOf(role));
    // A new leader changes the player's role as well as the member's, so the whole state is loaded
    // again.
    if (role == TeamRole::Leader)
    {
        co_await RefreshAsync(token);
        co_return true;
    }
    // Looked up again, because a refresh during the call may have replaced the roster, and a
    // pointer from before would dangle.
    if (TeamMember* member = FindMember(userId))
        member->Role = role;
    RaiseChanged();
    co_return true;
}

Task<bool> TeamService::AcceptAsync(std::string userId, Token token)
{
    if (!co_await Try(_repo.AcceptAsync(userId, token)))
        co_return false;
    TrackManaged(Value::ManageAccept);
    // The new member's roster entry comes with the load; a rejection needs none, as removing the
    // request is enough.
    co_await RefreshAsync(token);
    co_return true;
}

Task<bool> TeamService::RejectAsync(std::string userId, Token token)
{
    if (!co_await Try(_repo.RejectAsync(userId, token)))
        co_return false;
    std::erase_if(_state.Requests, [&](const TeamJoinRequest& request) { return request.UserId == userId; });
    TrackManaged(Value::ManageReject);
    RaiseChanged();
    co_return true;
}

void TeamService::TrackManaged(const std::string& action)
{
    // Reads the team and role of the moment, so callers that refresh call this first.
    _analytics.Managed(TeamId(), action, Value::Role(_state.Role));
}

// Null without a team or a match. The pointer goes into the loaded roster and must not be kept
// across a wait or a change of the member list.
TeamMember* TeamService::FindMember(const std::string& userId)
{
    if (!_state.Team)
        return nullptr;
    const auto member = std::ranges::find(_state.Team->Members, userId, &TeamMember::UserId);
    return member != _state.Team->Members.end() ? &*member : nullptr;
}
} // namespace Pourwell::Team
