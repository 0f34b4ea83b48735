#pragma once

#include "base/event.h"
#include "team/team_analytics.h"
#include "team/team_heart_bank.h"
#include "team/team_profile_cache.h"

#include <set>

namespace Pourwell::Team
{
/// Applied: the chosen team only took an application.
POURWELL_ENUM(QuickJoinOutcome, Joined, NoCandidate, Blocked, Failed, Applied);
POURWELL_ENUM(HeartSendOutcome, Sent, SentNotDelivered, Blocked, AlreadySent, Failed);

struct HeartSendBatchResult
{
    int Sent = 0;
    int Gold = 0;
    /// Of the last send that was tried.
    HeartSendOutcome Last = HeartSendOutcome::Blocked;

    bool operator==(const HeartSendBatchResult&) const = default;
};

/// The player's team as the server last told it, and every command on it. A refusal is a result, with its code in
/// LastError; only a cancellation or a fault of the game fails a command's task. The server checks the player's role.
class TeamService
{
public:
    using Token = std::stop_token;

    static constexpr const char* MaxViceCode = "MAX_VICE";
    static constexpr const char* InvalidInputCode = "INVALID_INPUT";
    static constexpr const char* AlreadySentCode = "ALREADY_SENT";
    /// The server's refusal of a join to a team that removed the player within the week.
    static constexpr const char* KickedFromTeamCode = "KICKED_FROM_GUILD";

    /// The settings are read anew at each use, but for the bank's cap.
    TeamService(ITeamRepository& repo, ITeamEconomy& economy, TeamSaveData& save, std::function<TeamConfig()> config,
                ITeamAnalytics& analytics);

    /// After every change of what the screens show.
    Event<> Changed;
    void RaiseChanged() const { Changed.RaiseGuarded(); }

    const MyTeamState& State() const { return _state; }
    TeamHeartBank& Bank() { return _bank; }
    /// Empty after a success.
    const std::string& LastError() const { return _lastError; }

    // Loading
    bool HasLoaded() const { return _loadedAtMs.has_value(); }
    /// Whether a new team day has begun since the state was loaded.
    bool IsDayStale(std::int64_t nowMs) const;
    bool IsFresh(std::int64_t nowMs, std::int64_t maxAgeMs) const;
    /// A failure keeps the state as it was.
    Task<MyTeamState> RefreshAsync(Token token = {});
    Task<> RefreshAfterGuildEventAsync(std::string guildEvent, Token token = {});
    /// May be called in every frame.
    void RefreshIfDayStale(std::int64_t nowMs);

    // Finding and joining
    Task<std::vector<TeamSummary>> SearchAsync(std::string query, Token token = {});
    Task<std::optional<TeamInfo>> GetTeamAsync(std::string teamId, Token token = {});
    Task<QuickJoinOutcome> QuickJoinAsync(Token token = {});
    Task<std::optional<TeamJoinResult>> JoinAsync(std::string teamId, Token token = {});
    /// For a screen that has found the block by itself.
    void TrackJoinBlocked(JoinBlock block);
    Task<bool> CancelJoinAsync(std::string teamId, Token token = {});
    Task<bool> CreateAsync(std::string name, std::string description, bool isPublic, std::optional<TeamData> data,
                           Token token = {});
    Task<bool> LeaveAsync(Token token = {});

    // Managing
    Task<bool> PatchAsync(TeamPatch patch, Token token = {});
    Task<bool> KickAsync(std::string userId, Token token = {});
    /// Making a member the leader hands the team over.
    Task<bool> SetRoleAsync(std::string userId, TeamRole role, Token token = {});
    Task<bool> AcceptAsync(std::string userId, Token token = {});
    Task<bool> RejectAsync(std::string userId, Token token = {});

    // Lives. Unless the day is stale, a send shows in IsSendingHeart before its call returns.
    Task<HeartSendOutcome> SendHeartAsync(std::string userId, Token token = {});
    /// One after another, as far as the daily limit allows, and until one fails.
    Task<HeartSendBatchResult> SendHeartsAsync(std::vector<std::string> userIds, Token token = {});
    bool IsSendingHeart(const std::string& userId) const { return _sending.contains(userId); }
    /// Counts the sends under way as sent.
    std::optional<TeamHearts> HeartsWithInFlight() const;
    /// Callers share a claim that is running. A claim that got no answer goes again, here and after each load.
    Task<BankDepositResult> ClaimToBankAsync(Token token = {});
    bool TakeFromBank(int rowIndex);
    /// Stops when the lives are full. Returns how many it took.
    int TakeAllFromBank(int count);

    // Profiles of players outside the roster
    auto TryGetCachedProfile(const std::string& userId) const { return _profiles.TryGetCachedProfile(userId); }
    auto GetProfileAsync(const std::string& userId) { return _profiles.GetProfileAsync(userId); }

private:
    static bool IsUnanswered(const TeamApiException& error) { return error.Status == 0; }

    /// Whether the call succeeded, with LastError set to match. Its result can then be read from the task.
    template <typename T>
    Task<bool> Try(Task<T> call)
    {
        const bool succeeded = co_await NoteFailure(call);
        if (succeeded)
            _lastError.clear();
        co_return succeeded;
    }

    /// The same, but a success leaves LastError alone.
    template <typename T>
    Task<bool> NoteFailure(Task<T> call)
    {
        try
        {
            co_await call;
            co_return true;
        }
        catch (const TeamApiException& error)
        {
            _lastError = error.Code;
            _lastErrorUnanswered = IsUnanswered(error);
            co_return false;
        }
    }

    std::string TeamId() const { return _state.Team ? _state.Team->Id : ""; }
    /// Good until the next wait.
    TeamMember* FindMember(const std::string& userId);
    JoinBlock OwnJoinBlock() const;
    Task<std::optional<TeamJoinResult>> JoinOnceAsync(std::string teamId, Token token);
    Task<bool> LeaveOnceAsync(Token token);
    Task<bool> KickOnceAsync(std::string userId, Token token);
    void TrackApproval();
    void RememberApplied();
    void NoteApplication(const std::string& teamId);
    void TrackLeft(const TeamInfo& team, TeamRole role, const std::string& reason);
    void TrackManaged(const std::string& action);

    void SettleCreate(bool created);
    void NoteHeartPayment(const std::string& userId, int gold);
    void SettleHeart(const std::string& userId, bool sent);
    void SettleAfterLoad();
    bool TryReserveHeart(const std::string& userId);
    int GoldFor(const std::string& userId);
    Task<HeartSendOutcome> SendReservedHeartAsync(std::string userId, Token token);
    void MarkSent(const std::string& userId);
    void EndBatch(std::span<const std::string> untried, const HeartSendBatchResult& result);
    void TrackHeartSent(const std::string& mode, int count, int gold);
    Task<BankDepositResult> ClaimToBankOnceAsync(Token token);
    bool TakeOne(int rowIndex);
    void AnnounceTaken(const std::string& mode, int count);

    ITeamRepository& _repo;
    ITeamEconomy& _economy;
    TeamSaveData& _save;
    std::function<TeamConfig()> _config;
    ITeamAnalytics& _analytics;
    TeamHeartBank _bank;
    TeamProfileCache _profiles;

    MyTeamState _state;
    std::string _lastError;
    std::optional<std::int64_t> _loadedAtMs;
    bool _leaving = false;
    /// The last failure came without an answer, so the server may still have done what was asked.
    bool _lastErrorUnanswered = false;
    /// A create is waiting for the server's answer, which settles its payment.
    bool _creating = false;
    Task<MyTeamState> _dayRefresh;
    std::int64_t _dayRetryAtMs = 0;
    std::set<std::string> _sending;
    Task<BankDepositResult> _claiming;
    Task<std::optional<TeamJoinResult>> _joining;
    std::string _joiningTeamId;
    Task<bool> _leave;
    Task<bool> _kick;
    std::string _kickUserId;
};
} // namespace Pourwell::Team
