#pragma once

#include "base/event.h"
#include "mailbox/mailbox_repository.h"
#include "mailbox/mailbox_reward_repository.h"

#include <map>

namespace Pourwell::Mailbox
{
POURWELL_ENUM(MailboxListState, InitialLoading, Ready, Empty, RefreshFailed);
POURWELL_ENUM(MailboxCommandResult, Success, Busy, Blocked, RetryLater, SaveFailed, NeedsAttention, Failed);
POURWELL_ENUM(MailboxSyncResult, Saved, Failed, Blocked, SessionChanged);

/// What the player is told. A claim that the server rejects leaves the server's own code instead.
namespace MailboxNotice
{
inline constexpr const char* RefreshFailed = "REFRESH_FAILED";
inline constexpr const char* RateLimited = "RATE_LIMITED";
inline constexpr const char* InvalidReward = "INVALID_REWARD";
inline constexpr const char* SaveFailed = "SAVE_FAILED";
inline constexpr const char* UploadPending = "UPLOAD_PENDING";
inline constexpr const char* NeedsAttention = "NEEDS_ATTENTION";
inline constexpr const char* DeleteUnconfirmed = "DELETE_UNCONFIRMED";
} // namespace MailboxNotice

/// The mailbox at one moment, for a screen to keep.
struct MailboxSnapshot
{
    std::vector<MailboxEntry> Entries;
    MailboxListState ListState = MailboxListState::InitialLoading;
    bool Busy = false;
    /// A claim could start now.
    bool CanWrite = false;
    /// Mail that has neither been claimed nor expired, less the mail that waits.
    int UnreceivedCount = 0;
    /// Unclaimed mail that cannot be claimed yet: a season pass while no season runs.
    std::vector<std::string> WaitingIds;
    /// Empty for none.
    std::string NoticeCode;
    /// Before this second of the monotonic clock no request is made.
    double RetryAtMonotonic = 0.0;
};

class IMailboxCloudSync
{
public:
    virtual ~IMailboxCloudSync() = default;

    /// Puts the player record into the cloud, if the session is still that one.
    virtual Task<MailboxSyncResult> UploadAsync(MailboxSession expectedSession) = 0;
};

class IMailboxClock
{
public:
    virtual ~IMailboxClock() = default;

    /// The server's time.
    virtual std::int64_t NowUnix() const = 0;
    virtual double MonotonicSeconds() const = 0;
};

/// The player's mail, and the commands on it, one at a time. A claim is journaled before it is sent, its receipt
/// before it is paid, and it leaves the journal only once the cloud has the goods or the server has surely refused.
class MailboxService
{
public:
    using Result = MailboxCommandResult;

    MailboxService(IMailboxRepository& api, IMailboxRewardRepository& rewards, IMailboxCloudSync& cloud,
                   const IMailboxClock& clock, std::function<MailboxSession()> session,
                   std::function<bool()> pushActive = {});

    Event<> Changed;
    /// Once for each claim that was paid.
    Event<const MailboxReceipt&> Granted;

    MailboxSnapshot Snapshot() const;
    bool IsBusy() const { return _busy; }

    /// Loads the list unless it is fresh, joining a request under way. A failure only shows in the snapshot, and the
    /// token ends only the wait.
    Task<> RefreshAsync(bool force, std::stop_token viewToken = {});
    void NotifyPushed();
    /// Mail that came while the push channel was down was announced to nobody: the list is no longer fresh, and the
    /// next refresh loads it.
    void NotifyPushChannelReopened() { ++_pushSerial; }
    void RefreshIfPushPending();
    void NotifyReadinessChanged() const { PublishChanged(); }
    /// Forgets the list. Nothing that is under way will write its result.
    void InvalidateSession();

    Task<Result> ClaimAsync(std::string id) { return ClaimCoreAsync(MailboxRequestKind::Single, std::move(id)); }
    Task<Result> ClaimAllAsync() { return ClaimCoreAsync(MailboxRequestKind::All, {}); }
    /// Goes on with the account's unfinished claim. One whose answer was lost is never sent again: the server's list
    /// tells whether it was granted, and it is paid or forgotten accordingly.
    Task<Result> RecoverAsync();
    /// Only mail that has been claimed. The refreshed list decides whether it worked.
    Task<Result> DeleteAsync(std::string id);

private:
    /// What a piece of work was started under.
    struct Origin
    {
        MailboxSession session;
        std::int64_t revision = 0;

        bool Same(const Origin& other) const { return revision == other.revision && session.Same(other.session); }
    };

    struct Fetch
    {
        Origin origin;
        std::int64_t pushSerial = 0;
        CompletionSource<> completion;
    };

    /// What the server's list tells of a claim whose answer was lost.
    struct ListedClaim
    {
        enum Verdict
        {
            NotGranted,
            Granted,
            /// A claim of all from before the journal kept its mail.
            Unknown
        };

        Verdict verdict = Unknown;
        /// The mail that the list shows as claimed, and what it held.
        MailboxReceipt receipt;
    };

    /// A receipt that is not in the journal yet.
    struct PendingResponse
    {
        Origin origin;
        std::int64_t receivedAt = 0;
        MailboxReceipt receipt;
    };

    Origin Here() const { return {_session(), _revision}; }
    bool Usable(const MailboxSession& session) const;
    bool ValidatedList(const MailboxSession& session) const;
    bool Fresh(const MailboxSession& session) const;
    bool Current(const Origin& origin) const;
    bool IsCoolingDown() const { return _clock.MonotonicSeconds() < _retryAt; }
    bool Expired(const MailboxEntry& entry) const;
    bool Claimable(const MailboxEntry& entry) const { return !entry.Received && !Expired(entry); }
    /// A mail whose rewards have nowhere to go yet waits in the mailbox, for when they have.
    static bool Waits(const MailboxEntry& entry, const MailboxEconomy& economy);
    const MailboxEntry* FindEntry(const std::string& id) const;
    /// Success lets the command go ahead.
    Result Gate(const MailboxSession& session, bool claim) const;

    void ResetList(const MailboxSession& session);
    Task<> FetchAsync(std::shared_ptr<Fetch> fetch);
    void AcceptList(const Fetch& fetch, std::vector<MailboxEntry> entries);
    void NoteFailedList(const Fetch& fetch, const std::exception& error);
    /// Returns whether the error was a rate limit.
    bool Cooldown(const std::exception& error);
    void PublishChanged() const;

    Task<Result> RunBusyAsync(std::function<Task<Result>()> command);
    Task<Result> ClaimCoreAsync(MailboxRequestKind kind, std::string id);
    /// All mail that can be claimed, or the one named.
    std::vector<const MailboxEntry*> MailOfClaim(MailboxRequestKind kind, const std::string& id) const;
    Result CheckClaim(MailboxRequestKind kind, const std::string& id);
    bool CanGrant(std::span<const MailReward> rewards, std::int64_t atUnix) const;
    Task<Result> SendClaimAsync(Origin origin, MailboxRequestKind kind, std::string id);
    Task<Result> EndRejectedAsync(MailboxOperation operation, Origin origin, MailboxApiException rejection);
    Task<Result> ResumeAsync(MailboxOperation operation, Origin origin);
    /// Lets a stopped operation go on from where it stood, once its receipt is known.
    void ClearAttention(const MailboxOperation& operation);
    /// For a claim without receipt: asks the server's list whether it was granted, and pays it, when it may, or
    /// forgets it. One that may not be paid keeps what the list showed, as evidence.
    Task<Result> SettleFromListAsync(MailboxOperation operation, Origin origin, bool mayPay);
    ListedClaim ReadFromList(const MailboxOperation& operation, const std::vector<MailboxEntry>& mail) const;
    Task<Result> EndUngrantedAsync(MailboxOperation operation, Origin origin);
    /// Pays a recorded receipt, if that is still to do, and puts the goods into the cloud.
    Task<Result> ContinueAsync(MailboxOperation operation, Origin origin);
    Result Grant(const MailboxOperation& operation);
    Task<Result> UploadAndFinishAsync(MailboxOperation operation, Origin origin);
    Task<Result> SendDeleteAsync(Origin origin, std::string id);
    Result Attention(const MailboxOperation& operation, const std::string& reason);
    Result Notice(Result result, const char* code);
    Result SaveFailed() { return Notice(Result::SaveFailed, MailboxNotice::SaveFailed); }

    IMailboxRepository& _api;
    IMailboxRewardRepository& _rewards;
    IMailboxCloudSync& _cloud;
    const IMailboxClock& _clock;
    std::function<MailboxSession()> _session;
    std::function<bool()> _pushActive;

    // By operation id. They hold what the journal may have failed to take.
    std::map<std::string, PendingResponse> _responses;
    std::map<std::string, std::string> _attention;

    std::vector<MailboxEntry> _entries;
    MailboxListState _listState = MailboxListState::InitialLoading;
    MailboxSession _listSession;
    std::shared_ptr<Fetch> _fetch;
    bool _busy = false;
    std::int64_t _revision = 0;
    std::int64_t _pushSerial = 0;
    /// As it was when the present list was asked for.
    std::int64_t _fetchedPushSerial = 0;
    double _fetchedAt = 0.0;
    double _retryAt = 0.0;
    std::string _notice;
};
} // namespace Pourwell::Mailbox
