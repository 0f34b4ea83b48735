/*
 * Sends lives to teammates, pays gold for them, and moves the lives received from the server into
 * the bank and on to the player. A send is reserved in _sending, its payment is written to the
 * save, the request goes out, and the answer settles the payment and updates the state. A claim
 * works alike: its id is saved before the request and cleared once the gifts are banked. Taking
 * from the bank needs no request. What must survive a kill is therefore saved before a wait, and
 * the screens are told after the state has changed.
 */
#include "base/numbers.h"
#include "base/uuid.h"
#include "team/team_service.h"

namespace Pourwell::Team
{
namespace Value = TeamAnalyticsValue;

namespace
{
// AlreadySent does not count: it ends a batch and goes into no HeartSent event.
bool CountsAsSent(HeartSendOutcome outcome)
{
    return outcome == HeartSendOutcome::Sent || outcome == HeartSendOutcome::SentNotDelivered;
}
} // namespace

std::optional<TeamHearts> TeamService::HeartsWithInFlight() const
{
    std::optional<TeamHearts> hearts = _state.Hearts;
    // Only the copy is raised. With 3 sent today and 2 under way it says 5, while _state keeps 3.
    // Without loaded hearts the result stays empty.
    if (hearts)
        hearts->SentToday = SaturatingAdd(hearts->SentToday, _sending.size());
    return hearts;
}

Task<HeartSendOutcome> TeamService::SendHeartAsync(std::string userId, Token token)
{
    // The refresh must come before the reservation, which is judged by the day's count and the
    // members' flags.
    if (IsDayStale(_economy.NowMs()))
        co_await RefreshAsync(token);
    if (!TryReserveHeart(userId))
        co_return HeartSendOutcome::Blocked;
    RaiseChanged();

    // Read before the wait, as the amount depends on the time and the roster, and both may have
    // changed when the answer comes.
    const int gold = GoldFor(userId);
    const HeartSendOutcome outcome = co_await SendReservedHeartAsync(userId, token);
    if (CountsAsSent(outcome))
        TrackHeartSent(Value::ModeOne, 1, gold);
    co_return outcome;
}

Task<HeartSendBatchResult> TeamService::SendHeartsAsync(std::vector<std::string> userIds, Token token)
{
    if (IsDayStale(_economy.NowMs()))
        co_await RefreshAsync(token);
    // All are reserved before the first request, so each id is judged with those before it counted
    // as sent: with 3 sent today, the first is checked against 3 and the second against 4. An id
    // listed twice is reserved once.
    std::vector<std::string> reserved;
    std::ranges::copy_if(userIds, std::back_inserter(reserved),
                         [this](const std::string& id) { return TryReserveHeart(id); });
    HeartSendBatchResult result;
    if (reserved.empty())
        co_return result;
    RaiseChanged();

    // A view into reserved, which must not change while the loop runs.
    std::span<const std::string> untried = reserved;
    try
    {
        while (!untried.empty())
        {
            const std::string& userId = untried.front();
            // The id leaves untried before its send, because the send gives up its own
            // reservation. If B fails among A, B and C, Sent is 1 and only C is left for EndBatch
            // to release.
            untried = untried.subspan(1);
            const int gold = GoldFor(userId);
            result.Last = co_await SendReservedHeartAsync(userId, token);
            if (!CountsAsSent(result.Last))
                break;
            ++result.Sent;
            result.Gold += gold;
        }
    }
    catch (const std::exception&)
    {
        // Sends that succeeded before the fault must still be reported, and the rest released, or
        // they would go on counting as under way.
        EndBatch(untried, result);
        throw;
    }
    EndBatch(untried, result);
    co_return result;
}

// Runs once on either way out of a batch that reserved something, so the whole batch makes one
// analytics event.
void TeamService::EndBatch(std::span<const std::string> untried, const HeartSendBatchResult& result)
{
    for (const std::string& userId : untried)
        _sending.erase(userId);
    if (!untried.empty())
        RaiseChanged();
    if (result.Sent > 0)
        TrackHeartSent(Value::ModeAll, result.Sent, result.Gold);
}

// The insert stands last in the chain, so a refused check reserves nothing. It also refuses an id
// that is already under way. Whoever gets true must see the id erased from _sending again.
bool TeamService::TryReserveHeart(const std::string& userId)
{
    const TeamMember* target = FindMember(userId);
    return target &&
           TeamHeartSendPolicy::Evaluate(*target, HeartsWithInFlight(), true, _config()) ==
               HeartButtonState::Sendable &&
           _sending.insert(userId).second;
}

// Gives 0 for a player who is no longer in the roster.
int TeamService::GoldFor(const std::string& userId)
{
    const TeamMember* target = FindMember(userId);
    return target ? TeamHeartSendPolicy::GoldFor(*target, _economy.NowMs(), _config()) : 0;
}

// Expects the id to be reserved, and erases it on success, refusal and exception alike. The
// payment is noted before the request, so a kill during the wait leaves a record to settle.
Task<HeartSendOutcome> TeamService::SendReservedHeartAsync(std::string userId, Token token)
{
    // A send to them that got no answer is still noted, and stands for this one too.
    const bool earlierUnanswered =
        std::ranges::find(_save.PendingHeartUserIds, userId) != _save.PendingHeartUserIds.end();
    if (!earlierUnanswered)
        NoteHeartPayment(userId, GoldFor(userId));
    bool delivered = false;
    try
    {
        delivered = co_await _repo.SendHeartAsync(userId, token);
    }
    catch (const TeamApiException& error)
    {
        _lastError = error.Code;
        _sending.erase(userId);
        // A life that got no answer may have been taken all the same, and is left to the next load. Of an earlier
        // one that got none, a refusal tells only by "sent already", which says that it was taken.
        const bool wasSent = error.Code == AlreadySentCode;
        // A first send that is told "sent already" drops its note without gold. After an earlier
        // unanswered send, the same answer pays the noted gold, and any other failure keeps the
        // note.
        if (earlierUnanswered && wasSent)
            SettleHeart(userId, true);
        else if (!earlierUnanswered && !IsUnanswered(error))
            SettleHeart(userId, false);
        if (wasSent)
            MarkSent(userId);
        RaiseChanged();
        co_return wasSent ? HeartSendOutcome::AlreadySent : HeartSendOutcome::Failed;
    }
    catch (const std::exception&)
    {
        // The server may have taken it: the next load settles the payment.
        _sending.erase(userId);
        RaiseChanged();
        throw;
    }

    // The send moves from under way to sent before the screens are told: 3 sent and 1 under way
    // becomes 4 and 0, so the shown total stays at 4. The gold is paid even if the life was not
    // delivered.
    _sending.erase(userId);
    SettleHeart(userId, true);
    MarkSent(userId);
    if (_state.Hearts)
        ++_state.Hearts->SentToday;
    RaiseChanged();
    co_return delivered ? HeartSendOutcome::Sent : HeartSendOutcome::SentNotDelivered;
}

// The two lists run in parallel, the gold at the index of its id, so both must grow before the
// save.
void TeamService::NoteHeartPayment(const std::string& userId, int gold)
{
    _save.PendingHeartUserIds.push_back(userId);
    _save.PendingHeartGold.push_back(gold);
    _economy.SaveNow();
}

// Removes the note and pays its gold if the life was sent. With ids A, B and gold 5, 7, settling B
// as sent pays 7 and leaves A with 5. An id without a note does nothing, so a note cannot pay
// twice.
void TeamService::SettleHeart(const std::string& userId, bool sent)
{
    const auto found = std::ranges::find(_save.PendingHeartUserIds, userId);
    if (found == _save.PendingHeartUserIds.end())
        return;
    // Taken before the erase, which makes the iterator invalid. A gold list that is too short
    // gives 0.
    const auto index = found - _save.PendingHeartUserIds.begin();
    const int gold = index < std::ssize(_save.PendingHeartGold) ? _save.PendingHeartGold[index] : 0;
    _save.PendingHeartUserIds.erase(found);
    if (index < std::ssize(_save.PendingHeartGold))
        _save.PendingHeartGold.erase(_save.PendingHeartGold.begin() + index);
    if (sent && gold > 0)
        _economy.EarnGold(gold);
    // One save holds both the gold and the removed note.
    _economy.SaveNow();
}

void TeamService::MarkSent(const std::string& userId)
{
    if (TeamMember* member = FindMember(userId))
        member->HeartSent = true;
}

void TeamService::TrackHeartSent(const std::string& mode, int count, int gold)
{
    _analytics.HeartSent(TeamId(), mode, count, gold, _state.Hearts ? _state.Hearts->SentToday : 0);
}

Task<BankDepositResult> TeamService::ClaimToBankAsync(Token token)
{
    // A caller who joins a running claim gets its task, and their own token has no effect on it.
    if (_claiming.IsRunning())
        return _claiming;
    // The server may have handed over the hearts of an unanswered claim, and then shows none pending.
    const bool pending = _state.Hearts && _state.Hearts->Pending > 0;
    if (!pending && _save.PendingHeartClaimId.empty())
        return Task<BankDepositResult>::Completed();
    return _claiming = ClaimToBankOnceAsync(token);
}

Task<BankDepositResult> TeamService::ClaimToBankOnceAsync(Token token)
{
    // An id left by an earlier claim is sent again unchanged. A new one is saved first, so that it
    // outlives a kill during the request.
    if (_save.PendingHeartClaimId.empty())
    {
        _save.PendingHeartClaimId = NewCompactUuid();
        _economy.SaveNow();
    }
    // Any failure keeps the id: only an answer shows what the server handed over.
    const Task<std::vector<HeartGift>> call = _repo.ClaimHeartsAsync(_save.PendingHeartClaimId, token);
    // NoteFailure rather than Try, so a claim that succeeds does not wipe the error of another
    // command.
    if (!co_await NoteFailure(call))
        co_return BankDepositResult{};

    // The server has handed the hearts over, so a kill must not lose them, nor bank them twice.
    const std::vector<HeartGift> gifts = call.Result();
    // There must be no wait between the deposit, the clearing of the id and the save.
    const BankDepositResult result = _bank.Deposit(gifts);
    _save.PendingHeartClaimId.clear();
    _economy.SaveNow();
    if (_state.Hearts)
        _state.Hearts->Pending = 0;

    // Gifts without hearts are left out: counts of 2, 0 and 1 make 2 senders.
    const auto senders = std::ranges::count_if(gifts, [](const HeartGift& gift) { return gift.Count > 0; });
    if (senders > 0)
        _analytics.HeartClaimed(result.Accepted, static_cast<int>(senders), result.DroppedFull, _bank.Count());
    RaiseChanged();
    co_return result;
}

bool TeamService::TakeFromBank(int rowIndex)
{
    if (!TakeOne(rowIndex))
        return false;
    // A heart that the player saw arrive stays after a kill.
    _economy.SaveNow();
    AnnounceTaken(Value::ModeOne, 1);
    return true;
}

// Asks for the first row again each time, and saves and reports once for all. If 5 are wanted and
// the third is refused, it returns 2. A count of 0 or less takes nothing.
int TeamService::TakeAllFromBank(int count)
{
    int taken = 0;
    while (taken < count && TakeOne(0))
        ++taken;
    if (taken > 0)
    {
        _economy.SaveNow();
        AnnounceTaken(Value::ModeAll, taken);
    }
    return taken;
}

// TryTake comes last because it takes the heart out of the bank: when the lives are full or
// unlimited, the heart must stay there.
bool TeamService::TakeOne(int rowIndex)
{
    if (_economy.IsUnlimited() || _economy.Heart() >= _economy.MaxHeart() || !_bank.TryTake(rowIndex))
        return false;
    _economy.AddHeart();
    _economy.RequestSave();
    return true;
}

// Called after the taking, so the reported bank count is what remains.
void TeamService::AnnounceTaken(const std::string& mode, int count)
{
    _analytics.HeartUsed(mode, count, _bank.Count());
    RaiseChanged();
}
} // namespace Pourwell::Team
