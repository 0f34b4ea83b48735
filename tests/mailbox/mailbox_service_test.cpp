/*
 * Drives the mailbox service through claims, refreshes and deletes, with one object that plays
 * server, cloud and clock. A claim passes through the journal, the server's receipt, the payment
 * and the upload; the tests break that path at several points and check what recovery makes of it.
 * The helpers keep an order: start a command, answer its claim, answer its upload, await the
 * result. Gold starts at 400 and the default mail is worth 100, so 400 means unpaid and 500 paid
 * once.
 */
#include "app/player/player_data_save.h"
#include "app/save/save_controller.h"
#include "engine/render/sprite.h"
#include "events/season_pass/season_pass_save_data.h"
#include "mailbox/mailbox_reward_catalog.h"
#include "mailbox/mailbox_service.h"
#include "support/services/services_test.h"

#include <deque>

namespace Pourwell::Mailbox
{
namespace
{
using Result = MailboxCommandResult;
using Stage = MailboxOperationStage;

/// A server, a cloud and a clock whose answers the test gives by hand.
struct Outside final : IMailboxRepository, IMailboxCloudSync, IMailboxClock
{
    // A held source serves one request: the exchange empties the field, so the next request is
    // answered from the mail again. A test that finishes the held request later keeps its own copy
    // of the source.
    Task<std::vector<MailboxEntry>> ListAsync() override
    {
        ++listRequests;
        return heldList ? std::exchange(heldList, {})->GetTask() : Task<std::vector<MailboxEntry>>::Completed(mail);
    }

    // The task stays open until the test completes the newest source, so the session or the mail
    // can change while a claim is in flight. The queue's size tells how many claims were sent.
    Task<MailboxReceipt> ClaimAsync(std::string) override { return claims.emplace_back().GetTask(); }
    Task<MailboxReceipt> ClaimAllAsync(std::vector<std::string> ids) override
    {
        claimAllIds = std::move(ids);
        return ClaimAsync({});
    }
    // Deletes fail here without exception, so the refreshed list alone can confirm one.
    Task<> DeleteAsync(std::string) override { return Task<>::Failed(MailboxApiException("NETWORK_ERROR", 0, 0)); }
    Task<MailboxSyncResult> UploadAsync(MailboxSession) override { return uploads.emplace_back().GetTask(); }
    std::int64_t NowUnix() const override { return Server::ServerTime::NowUnix(); }
    double MonotonicSeconds() const override { return seconds; }

    /// What the server does with a claim of all: it takes the mail that the claim names, or all when it names none.
    void TakeClaimAll()
    {
        for (MailboxEntry& entry : mail)
            entry.Received =
                entry.Received || !claimAllIds || std::ranges::find(*claimAllIds, entry.Id) != claimAllIds->end();
    }

    std::vector<MailboxEntry> mail{{"m", "", "", MailRewards{{1, 100}}}};
    std::optional<CompletionSource<std::vector<MailboxEntry>>> heldList;
    std::deque<CompletionSource<MailboxReceipt>> claims;
    std::optional<std::vector<std::string>> claimAllIds;
    std::deque<CompletionSource<MailboxSyncResult>> uploads;
    int listRequests = 0;
    double seconds = 0.0;
};

MailboxReceipt Receipt(MailRewards rewards = {{1, 100}}, std::vector<std::string> ids = {"m"})
{
    return {std::move(ids), std::move(rewards)};
}

class MailboxServiceTest : public ServicesTest
{
protected:
    MailboxServiceTest() { Boot(); }

    // The journal comes first because the service is built on it. The lambdas read the fields when
    // they are called, so a test can switch the account, the epoch or the push state under a
    // running service.
    void Boot()
    {
        _journal.emplace(PlayerDataMailboxRewardRepository::Create());
        _service.emplace(
            _outside, *_journal, _outside, _outside, [this] { return _session; }, [this] { return _pushActive; });
        Await(_service->RefreshAsync(false));
    }

    // Only the game dies: the fake server, its queues, the clock and the session are fields of the
    // fixture and keep their values.
    void Kill()
    {
        Restart();
        Boot();
    }

    /// The server marks the mail as received, as a real one does.
    void AnswerClaim(const MailboxReceipt& receipt = Receipt())
    {
        // The mail changes before the result is set, because setting it carries the claim on at
        // once: when this returns, a good receipt has been paid and its upload waits for an
        // answer.
        for (MailboxEntry& entry : _outside.mail)
            entry.Received = entry.Received || receipt.Lists(entry.Id);
        _outside.claims.back().TrySetResult(receipt);
    }
    /// The server has granted the claim, or has not, and its answer is lost.
    Result ClaimTimesOut(const Task<Result>& claim)
    {
        _outside.claims.back().TrySetError(Error("The request timed out."));
        return Await(claim);
    }
    void AnswerUpload(MailboxSyncResult result = MailboxSyncResult::Saved)
    {
        _outside.uploads.back().TrySetResult(result);
    }
    std::optional<MailboxOperation> Journaled() const { return _journal->Find("ann"); }
    std::string Notice() const { return _service->Snapshot().NoticeCode; }

    // A recovery still running after the call has reached the upload and needs an answer to end.
    // One that had nothing to finish, or stopped earlier, is complete and has asked for no upload,
    // so there is no new source to answer.
    Result Recover()
    {
        const Task<Result> recovery = _service->RecoverAsync();
        if (recovery.IsRunning())
            AnswerUpload();
        return Await(recovery);
    }

    Outside _outside;
    MailboxSession _session{"ann", 1, 0, true};
    bool _pushActive = false;
    std::optional<PlayerDataMailboxRewardRepository> _journal;
    std::optional<MailboxService> _service;
};

TEST_F(MailboxServiceTest, AClaimPaysEveryKindOfRewardAndEndsOnceTheCloudHasIt)
{
    auto& season = PlayerData::Feature<SeasonPass::SeasonPassSaveData>().current.emplace();
    season.endUnix = Now() + 60;
    int granted = 0;
    _service->Granted.Add([&](const MailboxReceipt&) { ++granted; });

    const Task<Result> claim = _service->ClaimAllAsync();
    EXPECT_EQ(Await(_service->ClaimAsync("m")), Result::Busy);
    // The receipt decides what is paid, not the listed mail, which named just 100 gold. The two
    // gold entries add up, 400 + 100 + 50 = 550, and the 30 of reward 2 counts as minutes: 30 * 60
    // = 1800 seconds from now.
    AnswerClaim(Receipt({{1, 100}, {1, 50}, {2, 30}, {3, 1}, {4, 2}, {5, 3}, {6, 4}, {7, 1}, {8, 1}, {9, -1}}));
    EXPECT_EQ(_journal->Capture(), (MailboxEconomy{550, 1, 2, 3, 4, Now() + 1800, true, true, true}));
    EXPECT_TRUE(season.premiumClaimed[0]);
    EXPECT_EQ(_service->Snapshot().UnreceivedCount, 0);

    // The rewards are in, but the claim stays in the journal until an upload succeeds. Recovery
    // repeats the upload and not the payment: gold stays at 550 and the event has fired once.
    AnswerUpload(MailboxSyncResult::Failed);
    EXPECT_EQ(Await(claim), Result::RetryLater);
    EXPECT_EQ(Notice(), "UPLOAD_PENDING");
    EXPECT_EQ(Recover(), Result::Success);
    EXPECT_FALSE(Journaled());
    EXPECT_EQ(Notice(), "");
    EXPECT_EQ(PlayerData::Gold(), 550);
    EXPECT_EQ(granted, 1);
}

TEST_F(MailboxServiceTest, APassWaitsInTheMailboxWhileNoSeasonRuns)
{
    _outside.mail = {{"m", "", "", MailRewards{{7, 1}}}, {"n", "", "", MailRewards{{1, 200}}}};
    Await(_service->RefreshAsync(true));

    EXPECT_EQ(Await(_service->ClaimAsync("m")), Result::Blocked);
    EXPECT_EQ(Notice(), "INVALID_REWARD");
    EXPECT_TRUE(_outside.claims.empty()) << "The server would mark it received, and the pass would be lost.";
    Await(_service->RefreshAsync(true));

    // A claim of all takes the rest, and then has nothing left to take.
    const Task<Result> all = _service->ClaimAllAsync();
    EXPECT_EQ(_outside.claimAllIds, std::vector<std::string>{"n"});
    _outside.TakeClaimAll();
    _outside.claims.back().TrySetResult(Receipt({{1, 200}}, {"n"}));
    AnswerUpload();
    EXPECT_EQ(Await(all), Result::Success);
    EXPECT_EQ(PlayerData::Gold(), 600);
    EXPECT_EQ(_service->Snapshot().UnreceivedCount, 0) << "No badge calls for a claim that cannot be made.";
    EXPECT_EQ(Await(_service->ClaimAllAsync()), Result::Blocked);
    EXPECT_EQ(Notice(), "INVALID_REWARD");
    EXPECT_EQ(_outside.claims.size(), 1u);
    Await(_service->RefreshAsync(true));

    auto& season = PlayerData::Feature<SeasonPass::SeasonPassSaveData>().current.emplace();
    season.endUnix = Now() + 60;
    // No refresh lies between the start of the season and this count, so the snapshot works it out
    // from the player's data as it stands.
    EXPECT_EQ(_service->Snapshot().UnreceivedCount, 1);
    const Task<Result> claim = _service->ClaimAsync("m");
    AnswerClaim(Receipt({{7, 1}}, {"m"}));
    AnswerUpload();
    EXPECT_EQ(Await(claim), Result::Success);
    EXPECT_TRUE(season.premium);
}

/// The parameter is how many of the claim's four saves reach the disk.
class InterruptedClaimTest : public MailboxServiceTest, public testing::WithParamInterface<int>
{
protected:
    void ClaimUntilTheDiskFills()
    {
        FailSaves(GetParam() == 0);
        // The count goes up before it is compared, so a limit of 0 never matches, which is why
        // that case fails saves from the start. Equality holds for one save alone, so the saves
        // made later during recovery are not cut off again.
        SaveController::SaveCompleted.Add([saves = 0, limit = GetParam()]() mutable {
            if (++saves == limit)
                FailSaves();
        });
        const Task<Result> claim = _service->ClaimAsync("m");
        // If the first save fails, the claim stops before its request goes out, and there is no
        // source to answer.
        if (!_outside.claims.empty())
            AnswerClaim();
        if (!_outside.uploads.empty())
            AnswerUpload();
        EXPECT_EQ(Await(claim), Result::SaveFailed);
        // After three saves the payment is on the disk and stays. With fewer, the gold in play
        // must not show it either, even where the receipt has already arrived.
        EXPECT_EQ(PlayerData::Gold(), GetParam() == 3 ? 500 : 400);
        FailSaves(false);
    }
};

TEST_P(InterruptedClaimTest, IsFinishedInTheSameRunOnceTheSaveWorks)
{
    ClaimUntilTheDiskFills();
    EXPECT_EQ(Recover(), Result::Success);
    EXPECT_EQ(PlayerData::Gold(), GetParam() == 0 ? 400 : 500);
    EXPECT_FALSE(Journaled());
}

TEST_P(InterruptedClaimTest, PaysExactlyWhatTheServerGrantedAcrossKills)
{
    ClaimUntilTheDiskFills();
    // The first round finishes the claim, and the second shows that a finished claim is not paid
    // again. Neither may send a new claim, so the count below stays at one, or at none if the
    // first save failed.
    for (int kill = 0; kill < 2; ++kill)
    {
        Kill();
        EXPECT_EQ(Recover(), Result::Success);
        EXPECT_EQ(PlayerData::Gold(), GetParam() == 0 ? 400 : 500);
    }
    EXPECT_EQ(_outside.claims.size(), GetParam() == 0 ? 0u : 1u);
    EXPECT_TRUE(_service->Snapshot().CanWrite);
}

INSTANTIATE_TEST_SUITE_P(Saves, InterruptedClaimTest, testing::Range(0, 4));

TEST_F(MailboxServiceTest, OnlyASureRefusalFreesTheJournal)
{
    const auto claimRefused = [&](const MailboxApiException& error) {
        const Task<Result> claim = _service->ClaimAsync("m");
        _outside.claims.back().TrySetError(error);
        return Await(claim);
    };
    EXPECT_EQ(claimRefused({"MAIL_EXPIRED", 400, 0}), Result::Failed);
    EXPECT_EQ(Notice(), "MAIL_EXPIRED");
    EXPECT_EQ(claimRefused({"RATE_LIMITED", 429, 10}), Result::RetryLater);
    // The server asked at second 0 for a wait of 10. At 9.9 the service turns the claim down by
    // itself, and at 10.0 the next one goes out.
    _outside.seconds = 9.9;
    EXPECT_EQ(Await(_service->ClaimAsync("m")), Result::RetryLater);

    _outside.seconds = 10.0;
    EXPECT_EQ(claimRefused({"NETWORK_ERROR", 0, 0, true}), Result::RetryLater) << "It never reached the server.";
    EXPECT_FALSE(Journaled());
    EXPECT_EQ(Notice(), "");
    EXPECT_TRUE(_service->Snapshot().CanWrite);
    EXPECT_EQ(PlayerData::Gold(), 400);

    // The same code and status without the last flag leaves the outcome open. The journal keeps
    // the claim until recovery reads the list, finds m unreceived and lets the claim go unpaid.
    EXPECT_EQ(claimRefused({"NETWORK_ERROR", 0, 0}), Result::NeedsAttention) << "It may have reached the server.";
    Kill();
    EXPECT_EQ(Recover(), Result::Success);
    // The code alone does not settle it: with status 400 this refusal was sure, with 500 it is
    // not.
    EXPECT_EQ(claimRefused({"MAIL_EXPIRED", 500, 0}), Result::NeedsAttention);
    EXPECT_EQ(Journaled()->AttentionReason, "REQUEST_OUTCOME_UNKNOWN");
    EXPECT_EQ(Journaled()->PreviousStage(), Stage::Requested);
    EXPECT_EQ(Await(_service->ClaimAsync("m")), Result::Blocked);
}

TEST_F(MailboxServiceTest, TheServersListSettlesAClaimWhoseAnswerWasLost)
{
    struct Case
    {
        const char* name;
        MailboxRequestKind kind;
        /// What the server did with the claim, before its answer was lost.
        std::function<void(std::vector<MailboxEntry>&)> server;
        int gold;
    };
    const auto receive = [](std::vector<MailboxEntry>& mail) {
        for (MailboxEntry& entry : mail)
            entry.Received = true;
    };
    // The gold follows from 400: one mail gives 500, both give 400 + 100 + 200 = 700. A mail that
    // has left the list counts as not granted, and its claim is still settled.
    const Case cases[] = {
        {"granted", MailboxRequestKind::Single, [](auto& mail) { mail[0].Received = true; }, 500},
        {"all granted", MailboxRequestKind::All, receive, 700},
        {"not granted", MailboxRequestKind::Single, [](auto&) {}, 400},
        {"all not granted", MailboxRequestKind::All, [](auto&) {}, 400},
        {"expired since", MailboxRequestKind::Single, [](auto& mail) { mail.clear(); }, 400},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        Kill();
        PlayerData::SetGold(400);
        _outside.mail = {{"m", "", "", MailRewards{{1, 100}}}, {"n", "", "", MailRewards{{1, 200}}}};
        Await(_service->RefreshAsync(true));

        const Task<Result> claim =
            test.kind == MailboxRequestKind::All ? _service->ClaimAllAsync() : _service->ClaimAsync("m");
        test.server(_outside.mail);
        EXPECT_EQ(ClaimTimesOut(claim), Result::NeedsAttention);
        EXPECT_EQ(Await(_service->ClaimAsync("n")), Result::Blocked);

        for (int recovery = 0; recovery < 2; ++recovery)
        {
            EXPECT_EQ(Recover(), Result::Success);
            EXPECT_EQ(PlayerData::Gold(), test.gold);
        }
        EXPECT_FALSE(Journaled());
        EXPECT_EQ(Notice(), "");
        EXPECT_TRUE(_service->Snapshot().CanWrite);
        EXPECT_EQ(_outside.claims.size(), 1u) << "A claim whose answer was lost is never sent again.";
        _outside.claims.clear();
    }
}

TEST_F(MailboxServiceTest, AClaimOfAllWhoseAnswerWasLostTakesOnlyTheMailThatItPays)
{
    // Mail that reaches the server between the list and the claim is not among what the list settles.
    const Task<Result> claim = _service->ClaimAllAsync();
    // The claim has already gone out with m as its sole id, so the server does not take the late
    // mail and recovery does not pay it. It can be claimed afterwards for 50 more.
    _outside.mail.push_back({"late", "", "", MailRewards{{1, 50}}});
    _outside.TakeClaimAll();
    EXPECT_EQ(ClaimTimesOut(claim), Result::NeedsAttention);
    EXPECT_EQ(Recover(), Result::Success);
    EXPECT_EQ(PlayerData::Gold(), 500);

    Await(_service->RefreshAsync(true));
    const Task<Result> late = _service->ClaimAsync("late");
    ASSERT_EQ(_outside.claims.size(), 2u);
    AnswerClaim(Receipt({{1, 50}}, {"late"}));
    AnswerUpload();
    EXPECT_EQ(Await(late), Result::Success);
    EXPECT_EQ(PlayerData::Gold(), 550);
}

TEST_F(MailboxServiceTest, AClaimThatStoppedForAnotherSessionGoesOnUnderItsOwn)
{
    const Task<Result> claim = _service->ClaimAsync("m");
    ++_session.Epoch;
    AnswerClaim();
    EXPECT_EQ(Await(claim), Result::NeedsAttention);
    EXPECT_EQ(Journaled()->AttentionReason, "SESSION_CHANGED");
    EXPECT_EQ(PlayerData::Gold(), 400);

    Kill();
    // Set after the kill, because the refresh in the new start would use up the held source.
    _outside.heldList.emplace().TrySetError(MailboxApiException("NETWORK_ERROR", 0, 0));
    EXPECT_EQ(Recover(), Result::Success) << "The receipt is known: no list is needed.";
    EXPECT_EQ(PlayerData::Gold(), 500);
    EXPECT_FALSE(Journaled());
}

TEST_F(MailboxServiceTest, AClaimStaysStoppedWhileTheServerCannotSayWhatBecameOfIt)
{
    const Task<Result> claim = _service->ClaimAsync("m");
    ClaimTimesOut(claim);
    _outside.heldList.emplace().TrySetError(MailboxApiException("NETWORK_ERROR", 0, 0));
    EXPECT_EQ(Recover(), Result::NeedsAttention);
    EXPECT_EQ(Journaled()->AttentionReason, "REQUEST_OUTCOME_UNKNOWN");

    // The list now shows that the claim was granted, so recovery writes down a receipt for m. The
    // claim belongs to generation 0, though, and is not paid into generation 1.
    _session.EconomyGeneration = 1;
    _journal->ChangeEconomyGeneration("ann");
    _outside.mail[0].Received = true;
    EXPECT_EQ(Recover(), Result::NeedsAttention) << "It was not made for this economy.";
    EXPECT_EQ(PlayerData::Gold(), 400);
    EXPECT_TRUE(Journaled()->Receipt->Lists("m"));
}

TEST_F(MailboxServiceTest, AClaimForAReplacedEconomyThatTheServerNeverGrantedIsForgotten)
{
    const Task<Result> claim = _service->ClaimAsync("m");
    ClaimTimesOut(claim);
    _session.EconomyGeneration = 1;
    _journal->ChangeEconomyGeneration("ann");
    Await(_service->RefreshAsync(true));
    EXPECT_EQ(Await(_service->ClaimAsync("m")), Result::Blocked);

    EXPECT_EQ(Recover(), Result::Success);
    EXPECT_FALSE(Journaled());
    const Task<Result> again = _service->ClaimAsync("m");
    AnswerClaim();
    AnswerUpload();
    EXPECT_EQ(Await(again), Result::Success);
    EXPECT_EQ(PlayerData::Gold(), 500);
}

TEST_F(MailboxServiceTest, ABadReceiptIsKeptAndNeverPaid)
{
    // In turn: a mail that was not claimed, the same mail twice, a zero amount beside a good one,
    // an amount that overflows on top of 400, and no rewards. One bad entry spoils the whole
    // receipt, so the 100 beside the zero is not paid either.
    for (const MailboxReceipt& receipt :
         {Receipt({{1, 100}}, {"other"}), Receipt({{1, 100}}, {"m", "m"}), Receipt({{1, 100}, {3, 0}}),
          Receipt({{1, MaxInt}}), MailboxReceipt{{{"m"}}, {}}})
    {
        const Task<Result> claim = _service->ClaimAsync("m");
        AnswerClaim(receipt);
        EXPECT_EQ(Await(claim), Result::NeedsAttention);
        EXPECT_EQ(Journaled()->AttentionReason, "INVALID_RECEIPT");
        EXPECT_EQ(Recover(), Result::NeedsAttention);
        _journal->Remove(Journaled()->OperationId);
    }
    EXPECT_EQ(PlayerData::Gold(), 400);

    // With the balance at its limit even 100 more would overflow, and the service finds that
    // before it sends a request.
    PlayerData::SetGold(MaxInt);
    EXPECT_EQ(Await(_service->ClaimAsync("m")), Result::Blocked);
    EXPECT_EQ(Notice(), "INVALID_REWARD");
}

TEST_F(MailboxServiceTest, AnAnswerThatComesUnderAnotherAccountIsOnlyEvidence)
{
    const Task<Result> claim = _service->ClaimAsync("m");
    _session.AccountKey = "bob";
    EXPECT_EQ(_service->Snapshot().ListState, MailboxListState::InitialLoading);
    _journal->ChangeEconomyGeneration("bob");
    AnswerClaim();

    EXPECT_EQ(Await(claim), Result::NeedsAttention);
    EXPECT_EQ(Journaled()->AttentionReason, "Economy generation changed.");
    EXPECT_TRUE(Journaled()->Receipt);
    EXPECT_EQ(PlayerData::Gold(), 400);
}

TEST_F(MailboxServiceTest, TheListIsFetchedOnlyWhenItMayBeStaleAndNeverTwiceAtOnce)
{
    const auto requestsOfARefresh = [&] {
        _outside.listRequests = 0;
        Await(_service->RefreshAsync(false));
        return _outside.listRequests;
    };
    _outside.seconds = 29.0;
    EXPECT_EQ(requestsOfARefresh(), 0);
    _outside.seconds = 30.0;
    EXPECT_EQ(requestsOfARefresh(), 1);
    _outside.seconds = 500.0;
    _pushActive = true;
    EXPECT_EQ(requestsOfARefresh(), 0);

    // Both refreshes wait for one request, and closing the view cancels its own wait alone. The
    // two pushes lead to a single further request, which makes two in all. The first answer is
    // empty and the second comes from the mail, so a count of 1 shows that the later list has won.
    const auto held = _outside.heldList.emplace();
    const std::stop_source view;
    const Task<> closed = _service->RefreshAsync(true, view.get_token());
    const Task<> joined = _service->RefreshAsync(true);
    _service->NotifyPushed();
    _service->NotifyPushed();
    view.request_stop();
    EXPECT_THROW(Await(closed), CancelledError);
    held.TrySetResult(std::vector<MailboxEntry>());
    Await(joined);
    EXPECT_EQ(_outside.listRequests, 2);
    EXPECT_EQ(_service->Snapshot().UnreceivedCount, 1);
}

TEST_F(MailboxServiceTest, AFailedRefreshKeepsTheMailButStopsCommands)
{
    _outside.heldList.emplace().TrySetError(MailboxApiException("NETWORK_ERROR", 0, 0));
    Await(_service->RefreshAsync(true));
    EXPECT_EQ(_service->Snapshot().Entries.size(), 1u);
    EXPECT_EQ(Notice(), "REFRESH_FAILED");
    EXPECT_EQ(Await(_service->ClaimAsync("m")), Result::Blocked);

    // An expiry equal to now already blocks the claim. The refresh goes out although the clock
    // still stands at 0, since a failed list counts as stale.
    _outside.mail[0].ExpiresAtMs = Now() * MillisecondsPerSecond;
    Await(_service->RefreshAsync(false));
    EXPECT_EQ(Notice(), "");
    EXPECT_EQ(Await(_service->ClaimAllAsync()), Result::Blocked);
}

TEST_F(MailboxServiceTest, TheRefreshedListDecidesWhetherADeleteWorked)
{
    EXPECT_EQ(Await(_service->DeleteAsync("m")), Result::Blocked);
    _outside.mail[0].Received = true;
    Await(_service->RefreshAsync(true));
    // The list is fetched again after the failed request. While m is still there the delete counts
    // as failed; once it is gone, the same network error ends in success.
    EXPECT_EQ(Await(_service->DeleteAsync("m")), Result::Failed);
    EXPECT_EQ(Notice(), "DELETE_UNCONFIRMED");
    _outside.mail.clear();
    EXPECT_EQ(Await(_service->DeleteAsync("m")), Result::Success);
}

TEST_F(MailboxServiceTest, TheShippedCatalogHasANameAndAnIconForEveryReward)
{
    MailboxRewardCatalogSO catalog = MailboxRewardCatalogSO::Load();
    for (const MailboxRewardDefinition& entry : catalog.Entries)
    {
        EXPECT_TRUE(Sprites::TryFind(entry.Icon)) << entry.Icon;
        // Id 99 stands for a reward that the catalog does not know, so an entry without a name of
        // its own would show the same text.
        EXPECT_NE(catalog.GetDisplayName(entry.Id), catalog.GetDisplayName(99));
    }
    catalog.Entries[7] = catalog.Entries[6];
    EXPECT_THROW(catalog.Validate(), InvalidOperationError);
}
} // namespace
} // namespace Pourwell::Mailbox
