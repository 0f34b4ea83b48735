/*
 * Keeps the mail list for the current session and decides whether a command may run. RefreshAsync
 * starts a fetch or joins the one under way, and FetchAsync hands the outcome to AcceptList or
 * NoteFailedList if the session and revision it started from still hold. InvalidateSession raises
 * the revision, which makes running fetches stale. Pushes are counted, and a list is out of date
 * when the count has moved on since its fetch began.
 */
#include "mailbox/mailbox_service.h"

#include "base/date_time.h"
#include "engine/tasks/wait.h"

namespace Pourwell::Mailbox
{
namespace
{
/// Without pushes, a list is trusted for this long.
constexpr double FreshSeconds = 30.0;

bool IsListNotice(std::string_view notice)
{
    return notice == MailboxNotice::RefreshFailed || notice == MailboxNotice::RateLimited;
}
} // namespace

// The four collaborators must outlive the service. The session function must be set; pushActive
// may be empty, and then a list is judged by its age.
MailboxService::MailboxService(IMailboxRepository& api, IMailboxRewardRepository& rewards, IMailboxCloudSync& cloud,
                               const IMailboxClock& clock, std::function<MailboxSession()> session,
                               std::function<bool()> pushActive)
    : _api(api), _rewards(rewards), _cloud(cloud), _clock(clock), _session(std::move(session)),
      _pushActive(std::move(pushActive))
{
}

MailboxSnapshot MailboxService::Snapshot() const
{
    const MailboxSession session = _session();
    MailboxSnapshot snapshot;
    // A list fetched for another session is left out, so one account's mail is not shown to the
    // next.
    if (session.Same(_listSession))
    {
        snapshot.Entries = _entries;
        snapshot.ListState = _listState;
    }
    // What waits for a season is not counted, so that no badge calls for a claim that cannot be made.
    const MailboxEconomy economy = _rewards.Capture();
    for (const MailboxEntry& entry : snapshot.Entries)
    {
        if (!Claimable(entry))
            continue;
        if (Waits(entry, economy))
            snapshot.WaitingIds.push_back(entry.Id);
        else
            ++snapshot.UnreceivedCount;
    }
    snapshot.Busy = _busy;
    // Asked as for a claim, so an operation in the journal also makes this false.
    snapshot.CanWrite = Gate(session, true) == Result::Success;
    snapshot.NoticeCode = _notice;
    snapshot.RetryAtMonotonic = _retryAt;
    return snapshot;
}

Task<> MailboxService::RefreshAsync(bool force, std::stop_token viewToken)
{
    ThrowIfCancelled(viewToken);
    const Origin origin = Here();
    if (!Usable(origin.session) || IsCoolingDown())
        co_return;

    std::shared_ptr<Fetch> fetch = _fetch;
    // Force skips the freshness check, but neither the cooldown nor a matching fetch under way.
    if (!fetch || !fetch->origin.Same(origin))
    {
        if (!force && Fresh(origin.session))
            co_return;
        if (!origin.session.Same(_listSession))
            ResetList(origin.session);
        // Stored before FetchAsync runs, which clears _fetch when it ends. The push count is that
        // of the start, since the answer may miss mail pushed later.
        fetch = _fetch = std::make_shared<Fetch>(origin, _pushSerial);
        FetchAsync(fetch);
    }
    // Cancelling ends this caller's wait; the fetch goes on for the others.
    co_await Wait::OrCancel(fetch->completion.GetTask(), viewToken);
}

Task<> MailboxService::FetchAsync(std::shared_ptr<Fetch> fetch)
{
    try
    {
        std::vector<MailboxEntry> entries = co_await _api.ListAsync();
        if (Current(fetch->origin))
            AcceptList(*fetch, std::move(entries));
    }
    catch (const std::exception& error)
    {
        if (Current(fetch->origin))
            NoteFailedList(*fetch, error);
    }

    // A fetch that was replaced or invalidated must not clear its successor.
    if (_fetch == fetch)
    {
        _fetch.reset();
        PublishChanged();
    }
    fetch->completion.TrySetResult();
    // A push during the fetch merely joined it. If the fetch began at count 3 and the count is now
    // 4, the list is fetched once more, unless the session was invalidated.
    if (fetch->pushSerial != _pushSerial && fetch->origin.revision == _revision)
        RefreshAsync(true);
}

void MailboxService::AcceptList(const Fetch& fetch, std::vector<MailboxEntry> entries)
{
    _entries = std::move(entries);
    _listSession = fetch.origin.session;
    _listState = _entries.empty() ? MailboxListState::Empty : MailboxListState::Ready;
    _fetchedAt = _clock.MonotonicSeconds();
    _fetchedPushSerial = fetch.pushSerial;
    if (IsListNotice(_notice) || _notice == MailboxNotice::InvalidReward)
        _notice.clear();
}

void MailboxService::NoteFailedList(const Fetch& fetch, const std::exception& error)
{
    _listSession = fetch.origin.session;
    // The old entries stay visible, but ValidatedList no longer accepts them, so Gate lets no
    // command through.
    _listState = MailboxListState::RefreshFailed;
    const bool limited = Cooldown(error);
    if (_notice.empty() || IsListNotice(_notice))
        _notice = limited ? MailboxNotice::RateLimited : MailboxNotice::RefreshFailed;
}

bool MailboxService::Cooldown(const std::exception& error)
{
    const auto* refusal = dynamic_cast<const MailboxApiException*>(&error);
    if (!refusal || !refusal->IsRateLimit())
        return false;
    // A wait is at least one second and is not shortened: at 100, a delay of 0 gives 101, but an
    // earlier limit of 110 stays.
    _retryAt = std::max(_retryAt, _clock.MonotonicSeconds() + std::max(1, refusal->RetryAfterSeconds));
    return true;
}

void MailboxService::NotifyPushed()
{
    // Counted even if the refresh returns early, so that RefreshIfPushPending can make up for it.
    ++_pushSerial;
    RefreshAsync(true);
}

void MailboxService::RefreshIfPushPending()
{
    if (_pushSerial != _fetchedPushSerial)
        RefreshAsync(true);
}

void MailboxService::InvalidateSession()
{
    _fetch.reset();
    ++_revision;
    ResetList(_session());
    _notice.clear();
    _retryAt = 0.0;
    PublishChanged();
}

void MailboxService::ResetList(const MailboxSession& session)
{
    _entries.clear();
    _listSession = session;
    _listState = MailboxListState::InitialLoading;
}

bool MailboxService::Usable(const MailboxSession& session) const
{
    return session.Ready && !session.AccountKey.empty() && session.EconomyGeneration == _rewards.EconomyGeneration();
}

bool MailboxService::ValidatedList(const MailboxSession& session) const
{
    return session.Same(_listSession) &&
           (_listState == MailboxListState::Ready || _listState == MailboxListState::Empty);
}

bool MailboxService::Fresh(const MailboxSession& session) const
{
    if (!ValidatedList(session) || _pushSerial != _fetchedPushSerial)
        return false;
    // Without pushes, a list fetched at 100 is fresh at 129 and stale at 130.
    return (_pushActive && _pushActive()) || _clock.MonotonicSeconds() - _fetchedAt < FreshSeconds;
}

bool MailboxService::Current(const Origin& origin) const
{
    const Origin now = Here();
    return origin.Same(now) && Usable(now.session);
}

bool MailboxService::Expired(const MailboxEntry& entry) const
{
    // Zero means no expiry. Mail that expires at 5500 ms is still valid at second 5 and expired at
    // second 6.
    return entry.ExpiresAtMs > 0 && _clock.NowUnix() * MillisecondsPerSecond >= entry.ExpiresAtMs;
}

// The pointer holds until the list is next replaced or cleared.
const MailboxEntry* MailboxService::FindEntry(const std::string& id) const
{
    const auto entry = std::ranges::find(_entries, id, &MailboxEntry::Id);
    return entry != _entries.end() ? &*entry : nullptr;
}

MailboxCommandResult MailboxService::Gate(const MailboxSession& session, bool claim) const
{
    if (_busy)
        return Result::Busy;
    if (!Usable(session))
        return Result::Blocked;
    if (IsCoolingDown())
        return Result::RetryLater;
    // An empty list passes, one that is loading or failed does not.
    return ValidatedList(session) && !(claim && _rewards.Find(session.AccountKey)) ? Result::Success : Result::Blocked;
}

void MailboxService::PublishChanged() const
{
    Changed.RaiseGuardedAs("[Mailbox] A listener failed");
}
} // namespace Pourwell::Mailbox
