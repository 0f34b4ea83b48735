/*
 * Carries out the mailbox's claim, recovery and delete commands. A new claim is checked, journaled
 * and sent, and once answered it takes the same path as a recovered one: ResumeAsync records the
 * receipt, ContinueAsync pays it, and UploadAndFinishAsync uploads the player record and removes
 * the operation. A claim whose answer was lost is settled from the server's mail list instead. The
 * Origin taken when a command starts is compared again after the waits on the server and the
 * cloud, so a changed session stops the work. An operation that could not be finished stays in the
 * journal, where RecoverAsync finds it by account key.
 */
#include "base/log.h"
#include "base/uuid.h"
#include "mailbox/mailbox_service.h"

#include <set>

namespace Pourwell::Mailbox
{
using Result = MailboxCommandResult;
using Stage = MailboxOperationStage;

namespace
{
// Why an operation needs attention.
constexpr const char* SessionChanged = "SESSION_CHANGED";
// The request may or may not have been granted. A later recovery asks the server's list again.
constexpr const char* RequestOutcomeUnknown = "REQUEST_OUTCOME_UNKNOWN";
// Final, unlike the other two: ResumeAsync stops on it before it tries anything. The text is
// written to the journal and compared when read back, so a changed value would no longer match
// operations already stopped for it.
constexpr const char* InvalidReceipt = "INVALID_RECEIPT";

// Turns a failed journal write into false, so that a command can stop before a step the journal
// knows nothing of.
bool TryJournal(const std::function<void()>& change)
{
    return Guarded("[Mailbox] The journal could not be written", change, LogLevel::Warning);
}

// Throws MailboxRewardException, which Grant turns into a lasting stop, so this must run before
// Apply. A single claim has to list exactly the requested id. A claim of all may list no mail, but
// then it must bring no rewards either.
void ValidateReceipt(const MailboxOperation& operation)
{
    const std::optional<MailboxReceipt>& receipt = operation.Receipt;
    if (!receipt || !receipt->ClaimedIds || !receipt->Rewards)
        throw MailboxRewardException("Missing receipt.");
    const std::vector<std::string>& ids = *receipt->ClaimedIds;
    if (receipt->Lists("") || std::set(ids.begin(), ids.end()).size() != ids.size())
        throw MailboxRewardException("Invalid claimed ids.");
    if (operation.Kind == MailboxRequestKind::Single && ids != std::vector{operation.RequestedId})
        throw MailboxRewardException("Receipt does not match request.");
    if (ids.empty() && !receipt->Rewards->empty())
        throw MailboxRewardException("Rewards without claimed mail.");
}

// Tells whether an unfinished claim still needs this mail in the server's list. A claim of all
// holds back every mail. If a claimed mail were deleted while its claim is unsettled, ReadFromList
// would no longer find it and the player would not be paid for it.
bool Concerns(const MailboxOperation& operation, const std::string& mailId)
{
    return operation.Kind == MailboxRequestKind::All || operation.RequestedId == mailId ||
           (operation.Receipt && operation.Receipt->Lists(mailId));
}
} // namespace

bool MailboxService::Waits(const MailboxEntry& entry, const MailboxEconomy& economy)
{
    // A mail without reward data does not count as waiting, so a claim of all takes it in and
    // CheckClaim then blocks that claim.
    return entry.Rewards && MailboxRewardPlan::WaitsForASeason(*entry.Rewards, economy);
}

// Keeps the service busy for the whole of a command. The command is taken by value and so lives in
// this coroutine's frame until the work is done.
Task<Result> MailboxService::RunBusyAsync(std::function<Task<Result>()> command)
{
    _busy = true;
    PublishChanged();
    // The task is kept so that its outcome, value or exception, can be handed on after the busy
    // flag has been cleared. Without the catch, a throwing command would leave the service busy
    // for good.
    const Task<Result> running = command();
    try
    {
        co_await running;
    }
    catch (const std::exception&)
    {
        // Result throws it again below.
    }
    _busy = false;
    PublishChanged();
    co_return running.Result();
}

Task<Result> MailboxService::ClaimCoreAsync(MailboxRequestKind kind, std::string id)
{
    const Origin origin = Here();
    if (const Result refusal = Gate(origin.session, true); refusal != Result::Success)
        co_return refusal;
    if (const Result refusal = CheckClaim(kind, id); refusal != Result::Success)
        co_return refusal;
    // The lambda may capture by reference because this frame stays alive until the awaited command
    // ends.
    co_return co_await RunBusyAsync([&] { return SendClaimAsync(origin, kind, id); });
}

// The pointers lead into _entries and are good only until the list changes, so callers must use
// them up before they wait for anything.
std::vector<const MailboxEntry*> MailboxService::MailOfClaim(MailboxRequestKind kind, const std::string& id) const
{
    const MailboxEconomy economy = _rewards.Capture();
    std::vector<const MailboxEntry*> mail;
    for (const MailboxEntry& entry : _entries)
    {
        if (!Claimable(entry))
            continue;
        if (kind == MailboxRequestKind::Single)
        {
            if (entry.Id == id)
                mail.push_back(&entry);
            continue;
        }
        // A claim of all leaves a mail that waits in the mailbox, for when its rewards have somewhere to go.
        if (!Waits(entry, economy))
            mail.push_back(&entry);
    }
    return mail;
}

// Refuses a claim before anything is journaled or sent. One mail without reward data blocks a
// whole claim of all: with three claimable mails of which one lacks it, none is claimed.
Result MailboxService::CheckClaim(MailboxRequestKind kind, const std::string& id)
{
    const std::vector<const MailboxEntry*> mail = MailOfClaim(kind, id);
    MailRewards rewards;
    for (const MailboxEntry* entry : mail)
    {
        if (!entry->Rewards)
            return Notice(Result::Blocked, MailboxNotice::InvalidReward);
        rewards.insert(rewards.end(), entry->Rewards->begin(), entry->Rewards->end());
    }
    // With nothing to claim, the player gets a notice only if some mail is waiting; otherwise the
    // refusal is silent.
    if (mail.empty())
    {
        const MailboxEconomy economy = _rewards.Capture();
        const bool mailWaits = std::ranges::any_of(_entries, [this, &economy](const MailboxEntry& entry) {
            return Claimable(entry) && Waits(entry, economy);
        });
        return mailWaits ? Notice(Result::Blocked, MailboxNotice::InvalidReward) : Result::Blocked;
    }
    return CanGrant(rewards, _clock.NowUnix()) ? Result::Success
                                               : Notice(Result::Blocked, MailboxNotice::InvalidReward);
}

// A trial run: the plan is calculated against the present economy and thrown away. Only a
// MailboxRewardException means no; other errors go on to the caller.
bool MailboxService::CanGrant(std::span<const MailReward> rewards, std::int64_t atUnix) const
{
    try
    {
        MailboxRewardPlan::Calculate(rewards, _rewards.Capture(), atUnix);
        return true;
    }
    catch (const MailboxRewardException&)
    {
        return false;
    }
}

Task<Result> MailboxService::SendClaimAsync(Origin origin, MailboxRequestKind kind, std::string id)
{
    MailboxOperation operation;
    operation.AccountKey = origin.session.AccountKey;
    operation.OperationId = NewCompactUuid();
    operation.RequestedId = id;
    operation.EconomyGeneration = origin.session.EconomyGeneration;
    operation.RequestedAtUnix = _clock.NowUnix();
    operation.Kind = kind;
    // The ids are copied here, before the first wait. The same list is journaled and sent with a
    // claim of all, and ReadFromList later checks it against the server's list if the answer is
    // lost.
    for (const MailboxEntry* entry : MailOfClaim(kind, id))
        operation.ClaimableIds.push_back(entry->Id);

    // RunBusyAsync has published a change since the origin was taken, so the session is checked
    // once more while nothing has been written yet.
    if (!Current(origin))
        co_return Result::Blocked;
    // The operation must be in the journal before the request goes out. Otherwise a lost answer
    // would leave no trace of a claim that the server may have granted.
    if (!TryJournal([&] { _rewards.Begin(operation); }))
        co_return SaveFailed();
    if (!Current(origin))
        co_return Attention(operation, SessionChanged);

    // Carries the refusal out of the catch block, since C++ does not allow co_await inside a
    // handler.
    std::optional<MailboxApiException> rejection;
    try
    {
        const Task<MailboxReceipt> request =
            kind == MailboxRequestKind::All ? _api.ClaimAllAsync(operation.ClaimableIds) : _api.ClaimAsync(id);
        const MailboxReceipt receipt = co_await request;
        // Held in memory first, so that a failed journal write in ResumeAsync does not lose the
        // receipt: the next recovery finds it here and tries the write again.
        _responses[operation.OperationId] = {origin, _clock.NowUnix(), receipt};
    }
    catch (const std::exception& error)
    {
        // A rate limit met under an earlier session must not hold back the present one.
        if (Current(origin))
            Cooldown(error);
        // Only a refusal that proves the server handed out nothing, or a request that never reached it, may end
        // the claim here; any other error leaves its outcome unknown.
        const auto* refusal = dynamic_cast<const MailboxApiException*>(&error);
        if (!refusal ||
            !(refusal->NotSent || MailboxClaimErrorPolicy::IsDefinitiveRejection(refusal->Code, refusal->Status)))
            co_return Attention(operation, RequestOutcomeUnknown);
        rejection = *refusal;
    }
    if (rejection)
        co_return co_await EndRejectedAsync(operation, origin, *rejection);
    co_return co_await ResumeAsync(operation, origin);
}

// Ends a claim that surely granted nothing. If the journal entry cannot be removed it stays
// without a receipt, and a later recovery settles it from the server's list.
Task<Result> MailboxService::EndRejectedAsync(MailboxOperation operation, Origin origin, MailboxApiException rejection)
{
    if (!TryJournal([&] { _rewards.Remove(operation.OperationId); }))
        co_return SaveFailed();
    if (Current(origin))
    {
        // A request that never left has no code of the server's to show: the refresh says whether the server
        // can be reached again.
        _notice = rejection.NotSent ? "" : rejection.Code;
        co_await RefreshAsync(true);
    }
    co_return rejection.IsRateLimit() || rejection.NotSent ? Result::RetryLater : Result::Failed;
}

// Takes a new origin, so an operation begun under an earlier session is measured against the
// present one. Having nothing to recover counts as success.
Task<Result> MailboxService::RecoverAsync()
{
    const Origin origin = Here();
    if (_busy)
        co_return Result::Busy;
    if (!Usable(origin.session))
        co_return Result::Blocked;
    const std::optional<MailboxOperation> operation = _rewards.Find(origin.session.AccountKey);
    if (!operation)
        co_return Result::Success;
    co_return co_await RunBusyAsync(
        [&] { return Current(origin) ? ResumeAsync(*operation, origin) : Task<Result>::Completed(Result::Blocked); });
}

// The common path of new and recovered claims. The order matters: first the receipt is saved, then
// the reasons to stop are weighed, and only then may anything be paid.
Task<Result> MailboxService::ResumeAsync(MailboxOperation operation, Origin origin)
{
    bool sessionMoved = false;
    if (const auto pending = _responses.find(operation.OperationId); pending != _responses.end())
    {
        const PendingResponse& response = pending->second;
        // A receipt that arrived under another origin is still recorded, but this run then stops
        // with SessionChanged. The next recovery finds no pending response and may go on from the
        // journal.
        sessionMoved = !response.origin.Same(origin);
        // The time of arrival is recorded, not that of this attempt, which may be a much later
        // retry.
        if (!TryJournal([&] { _rewards.RecordResponse(operation.OperationId, response.receipt, response.receivedAt); }))
            co_return SaveFailed();
        _responses.erase(pending);
        // The copy passed in has no receipt yet, so the operation is read again.
        operation = _rewards.Find(operation.AccountKey).value();
    }

    // Why it stopped, if it did: as the journal has it, or as this run knows when the journal could not take it.
    std::string stoppedFor = operation.Stage == Stage::NeedsAttention ? operation.AttentionReason : "";
    if (const auto reason = _attention.find(operation.OperationId); stoppedFor.empty() && reason != _attention.end())
        stoppedFor = reason->second;
    // A stage of NeedsAttention counts as stopped even when the journal holds no reason for it.
    const bool stopped = operation.Stage == Stage::NeedsAttention || !stoppedFor.empty();
    if (stoppedFor == InvalidReceipt)
        co_return Attention(operation, stoppedFor);
    if (sessionMoved || !Current(origin) || operation.AccountKey != origin.session.AccountKey)
        co_return Attention(operation, stopped ? stoppedFor : SessionChanged);
    if (operation.EconomyGeneration != origin.session.EconomyGeneration)
    {
        // Made for an economy that has been replaced since, so it is never paid. Without a receipt the server's list
        // may still show that nothing was granted, which frees the account's mail.
        if (operation.Receipt)
            co_return Attention(operation, stopped ? stoppedFor : SessionChanged);
        co_return co_await SettleFromListAsync(operation, origin, false);
    }

    // A recovery is a fresh attempt, so an earlier stop is lifted first. If that fails, the stop
    // stays in force.
    if (stopped && !TryJournal([&] { ClearAttention(operation); }))
        co_return SaveFailed();
    operation = _rewards.Find(operation.AccountKey).value();
    if (!operation.Receipt)
        co_return co_await SettleFromListAsync(operation, origin, true);
    co_return co_await ContinueAsync(operation, origin);
}

void MailboxService::ClearAttention(const MailboxOperation& operation)
{
    // Without a receipt the journal keeps its NeedsAttention stage, and only the reason in memory
    // goes. Reopen comes first: if it throws, that reason is still there for the next attempt.
    if (operation.Stage == Stage::NeedsAttention && operation.Receipt)
        _rewards.Reopen(operation.OperationId);
    _attention.erase(operation.OperationId);
}

Task<Result> MailboxService::SettleFromListAsync(MailboxOperation operation, Origin origin, bool mayPay)
{
    std::vector<MailboxEntry> mail;
    try
    {
        mail = co_await _api.ListAsync();
    }
    catch (const std::exception& error)
    {
        // The list request can run into a rate limit just as a claim can.
        if (Current(origin))
            Cooldown(error);
        co_return Attention(operation, RequestOutcomeUnknown);
    }
    if (!Current(origin))
        co_return Attention(operation, SessionChanged);

    const ListedClaim listed = ReadFromList(operation, mail);
    if (listed.verdict == ListedClaim::Unknown)
        co_return Attention(operation, RequestOutcomeUnknown);
    if (listed.verdict == ListedClaim::NotGranted)
        co_return co_await EndUngrantedAsync(operation, origin);

    const std::int64_t now = _clock.NowUnix();
    // The operation stops here whatever happens, so the result of the journal write is not looked
    // at.
    if (!mayPay)
    {
        if (operation.Stage == Stage::NeedsAttention)
            TryJournal([&] { _rewards.RecordResponse(operation.OperationId, listed.receipt, now); });
        co_return Attention(operation, SessionChanged);
    }
    // RecordResponse has to come first, because ClearAttention reopens a stopped operation only if
    // it has a receipt. If the recording fails, a later recovery asks the list again.
    const auto record = [&] {
        _rewards.RecordResponse(operation.OperationId, listed.receipt, now);
        ClearAttention(_rewards.Find(operation.AccountKey).value());
    };
    if (!TryJournal(record))
        co_return SaveFailed();
    co_return co_await ContinueAsync(_rewards.Find(operation.AccountKey).value(), origin);
}

// Works out what a lost claim brought. For a claim of a, b and c, where a is received, b has
// expired unclaimed and c is gone, the verdict is Granted with a alone. If b could still be
// claimed, the verdict would be NotGranted, although a shows as received.
MailboxService::ListedClaim MailboxService::ReadFromList(const MailboxOperation& operation,
                                                         const std::vector<MailboxEntry>& mail) const
{
    const std::vector<std::string> ids =
        operation.Kind == MailboxRequestKind::Single ? std::vector{operation.RequestedId} : operation.ClaimableIds;
    if (ids.empty())
        return {ListedClaim::Unknown};

    // Both optionals start out filled but empty of items, so a missing Rewards later on means that
    // a claimed mail had no reward data.
    ListedClaim listed{ListedClaim::Granted, {std::vector<std::string>(), MailRewards()}};
    for (const std::string& id : ids)
    {
        const auto entry = std::ranges::find(mail, id, &MailboxEntry::Id);
        if (entry == mail.end() || !entry->Received)
        {
            // The server claims all that a claim covers at once, so one mail that can still be claimed shows that
            // nothing was. Mail that has expired, or has gone from the list, tells no more and is not paid.
            if (entry != mail.end() && !Expired(*entry))
                return {ListedClaim::NotGranted};
            continue;
        }
        listed.receipt.ClaimedIds->push_back(id);
        // Once one claimed mail lacks its rewards, the total stays unset for the rest of the loop.
        // ValidateReceipt then rejects the receipt, so no partial sum is paid.
        if (entry->Rewards && listed.receipt.Rewards)
            listed.receipt.Rewards->insert(listed.receipt.Rewards->end(), entry->Rewards->begin(),
                                           entry->Rewards->end());
        else
            listed.receipt.Rewards.reset();
    }
    // All mail of the claim has expired or gone from the list, so there is nothing to pay and the
    // claim is forgotten.
    if (listed.receipt.ClaimedIds->empty())
        return {ListedClaim::NotGranted};
    return listed;
}

Task<Result> MailboxService::EndUngrantedAsync(MailboxOperation operation, Origin origin)
{
    Log::Info("[Mailbox] The server granted nothing for the unfinished claim {0}.", operation.OperationId);
    if (!TryJournal([&] { _rewards.Remove(operation.OperationId); }))
        co_return SaveFailed();
    // The operation may have been stopped earlier in this run, and its reason must not outlive it.
    _attention.erase(operation.OperationId);
    _notice.clear();
    if (Current(origin))
        co_await RefreshAsync(true);
    co_return Result::Success;
}

Task<Result> MailboxService::ContinueAsync(MailboxOperation operation, Origin origin)
{
    // Only a receipt at this stage is still to be paid. At any other stage the work goes straight
    // to the upload, so a retried upload does not pay again.
    if (operation.Stage == Stage::ResponseRecorded)
    {
        if (const Result granted = Grant(operation); granted != Result::Success)
            co_return granted;
    }
    co_return co_await UploadAndFinishAsync(operation, origin);
}

// An invalid receipt stops the operation for good, while a failed save leaves it as it was for the
// next recovery.
Result MailboxService::Grant(const MailboxOperation& operation)
{
    try
    {
        ValidateReceipt(operation);
        _rewards.Apply(operation.OperationId);
    }
    catch (const MailboxRewardException&)
    {
        return Attention(operation, InvalidReceipt);
    }
    catch (const std::exception& error)
    {
        Log::Warning("[Mailbox] The grant could not be saved: {0}", error);
        return SaveFailed();
    }

    // Raised only after Apply has returned, so listeners do not hear of a grant that could not be
    // saved.
    Granted.RaiseGuardedAs("[Mailbox] A listener failed", *operation.Receipt);
    // Marks the mail as received at once, so it cannot be claimed again while the upload is still
    // pending. A mark already set is kept.
    for (MailboxEntry& entry : _entries)
        entry.Received = entry.Received || operation.Receipt->Lists(entry.Id);
    return Result::Success;
}

// The operation leaves the journal only after a saved upload. After any other outcome it stays,
// and a recovery uploads again.
Task<Result> MailboxService::UploadAndFinishAsync(MailboxOperation operation, Origin origin)
{
    if (!Current(origin))
        co_return Attention(operation, SessionChanged);
    // An upload that throws leaves this value in place and so ends as UploadPending.
    MailboxSyncResult upload = MailboxSyncResult::Failed;
    try
    {
        upload = co_await _cloud.UploadAsync(origin.session);
    }
    catch (const std::exception& error)
    {
        Log::Warning("[Mailbox] The upload failed: {0}", error);
    }

    if (!Current(origin) || upload == MailboxSyncResult::SessionChanged)
        co_return Attention(operation, SessionChanged);
    if (upload != MailboxSyncResult::Saved)
        co_return Notice(Result::RetryLater, MailboxNotice::UploadPending);
    if (!TryJournal([&] { _rewards.Remove(operation.OperationId); }))
        co_return SaveFailed();
    _notice.clear();
    co_await RefreshAsync(true);
    co_return Result::Success;
}

Task<Result> MailboxService::DeleteAsync(std::string id)
{
    const Origin origin = Here();
    if (const Result refusal = Gate(origin.session, false); refusal != Result::Success)
        co_return refusal;
    const MailboxEntry* entry = FindEntry(id);
    const std::optional<MailboxOperation> operation = _rewards.Find(origin.session.AccountKey);
    // The mail must be received, unexpired and of no concern to an unfinished claim.
    if (!entry || !entry->Received || Expired(*entry) || (operation && Concerns(*operation, id)))
        co_return Result::Blocked;
    co_return co_await RunBusyAsync([&] { return SendDeleteAsync(origin, id); });
}

Task<Result> MailboxService::SendDeleteAsync(Origin origin, std::string id)
{
    if (!Current(origin))
        co_return Result::Blocked;
    // An error does not settle the matter, since the server may have deleted the mail before the
    // answer was lost. The refreshed list decides.
    try
    {
        co_await _api.DeleteAsync(id);
    }
    catch (const std::exception& error)
    {
        if (Current(origin))
            Cooldown(error);
    }

    if (Current(origin))
        co_await RefreshAsync(true);
    if (!Current(origin))
        co_return Result::Blocked;
    // A missing entry proves the deletion only if the list is valid for this session.
    const bool isGone = ValidatedList(origin.session) && !FindEntry(id);
    co_return isGone ? Result::Success : Notice(Result::Failed, MailboxNotice::DeleteUnconfirmed);
}

Result MailboxService::Attention(const MailboxOperation& operation, const std::string& reason)
{
    // Set before the journal is tried, so the reason holds for this run even if the write fails.
    // ResumeAsync looks in both places.
    _attention[operation.OperationId] = reason;
    TryJournal([&] { _rewards.SetAttention(operation.OperationId, reason); });
    return Notice(Result::NeedsAttention, MailboxNotice::NeedsAttention);
}

Result MailboxService::Notice(Result result, const char* code)
{
    _notice = code;
    PublishChanged();
    return result;
}
} // namespace Pourwell::Mailbox
