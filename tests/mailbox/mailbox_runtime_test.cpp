/*
 * Plays mailbox claims against the local server from push to upload, and cuts them short at
 * different points to see what survives. A claim grants its reward locally and then uploads the
 * save; while it is unfinished, replacing the economy or choosing another account is refused. The
 * next start, a refused restore or the end of an account transition sets the recovery going.
 */
#include "account/cloud/cloud_save_service.h"
#include "app/boot/player_data_dev_repository.h"
#include "app/save/save_controller.h"
#include "local_server/mail_draft.h"
#include "localization/loc.h"
#include "mailbox/mailbox_runtime.h"
#include "server/session/online_play_runtime.h"
#include "server/socket/game_socket_runtime.h"
#include "support/programs/local_server_test.h"
#include "team/team_runtime.h"

#include <gmock/gmock.h>

namespace Pourwell::Mailbox
{
namespace
{
using Account::CloudSaveService;
using Server::GameServer;

class MailboxRuntimeTest : public LocalServerTest
{
protected:
    MailboxRuntimeTest() { Boot(); }

    // Also run after a relaunch, since a new start has to log in again. Waiting for the open
    // socket matters: ReceiveGold counts on its mail being pushed.
    void Boot()
    {
        CloudSaveService& cloud = CloudSaveService::Instance();
        Server::GameSocketRuntime::Initialize();
        LogIn();
        Server::OnlinePlayRuntime::Gate().ReportServerTimeSynchronized();
        Await(cloud.ReconcileAfterLoginAsync());
        EXPECT_TRUE(WaitForPush([] { return Server::GameSocketRuntime::Client()->IsOpen(); }));
    }

    static MailboxService& Mail() { return *MailboxRuntime::Service(); }

    std::string ReceiveGold()
    {
        const std::string id = Service().SendMail({.title = "Gift", .rewards = {{1, 100}}});
        // Waits for exactly one unreceived mail, so the mailbox must hold no other when this is
        // called.
        EXPECT_TRUE(WaitForPush([] { return Mail().Snapshot().UnreceivedCount == 1; }));
        return id;
    }

    /// Leaves a claim as a kill just before its upload does.
    void ClaimUpToTheUpload()
    {
        const std::string id = ReceiveGold();
        // Saves fail from the moment the reward is granted, so the claim stops with the reward
        // applied and the upload still pending. They work again afterwards, or the recovery could
        // not finish.
        Mail().Granted.Add([](const MailboxReceipt&) { FailSaves(); });
        EXPECT_NE(Await(Mail().ClaimAsync(id)), MailboxCommandResult::Success);
        FailSaves(false);
    }
};

TEST_F(MailboxRuntimeTest, PushedMailIsClaimedUploadedAndDeleted)
{
    const std::string id = ReceiveGold();
    EXPECT_EQ(Await(Mail().ClaimAsync(id)), MailboxCommandResult::Success);
    EXPECT_EQ(PlayerData::Gold(), 500);
    EXPECT_EQ(CloudSaveService::ReadServerSnapshot().Fingerprint, CloudSaveService::CaptureLocal().Fingerprint);

    EXPECT_EQ(Await(Mail().DeleteAsync(id)), MailboxCommandResult::Success);
    EXPECT_EQ(Mail().Snapshot().ListState, MailboxListState::Empty);
}

TEST_F(MailboxRuntimeTest, MailSentWhileTheChannelWasDownIsFetchedOnReconnecting)
{
    // An empty list is settled first, so the count of 1 at the end can come from the missed mail
    // alone.
    Await(Mail().RefreshAsync(true));
    ASSERT_EQ(Mail().Snapshot().ListState, MailboxListState::Empty);
    Server::GameSocketRuntime::Stop();
    Service().SendMail({.title = "Missed", .rewards = {{1, 100}}});
    Server::GameSocketRuntime::Reconnect();
    EXPECT_TRUE(WaitForPush([] { return Server::GameSocketRuntime::Client()->IsOpen(); }));
    // The reopening reaches the mailbox with the socket's next events, so a refresh may come before it does.
    EXPECT_TRUE(WaitForPush([this] {
        Await(Mail().RefreshAsync(false));
        return Mail().Snapshot().UnreceivedCount == 1;
    }));
}

TEST_F(MailboxRuntimeTest, AnUnfinishedClaimGuardsTheEconomyUntilTheNextStartFinishesIt)
{
    ClaimUpToTheUpload();
    EXPECT_THROW(PlayerDataDevRepository::ResetLocalData(true), InvalidOperationError);
    // Another account is refused because the open claim belongs to this one, which may still be
    // selected.
    EXPECT_FALSE(MailboxRuntime::CanSelectAccount("somebody"));
    EXPECT_TRUE(MailboxRuntime::CanSelectAccount(GameServer::UserId()));
    EXPECT_THAT(MailboxRuntime::BuildSupportContext(),
                testing::HasSubstr(" stage=AppliedPendingUpload previousStage=unknown "));

    Relaunch();
    Boot();
    EXPECT_TRUE(MailboxRuntime::CanReplaceEconomy());
    EXPECT_EQ(PlayerData::Gold(), 500);
}

TEST_F(MailboxRuntimeTest, ARestoreRefusedForAnUnfinishedClaimRecoversItForTheNextTry)
{
    ClaimUpToTheUpload();
    std::string reason;
    EXPECT_FALSE(CloudSaveService::Instance().TryRequestServerRestoreAndQuit(reason));
    EXPECT_EQ(reason, Loc::Get(LocKey::Mail_UnfinishedReason));

    // No relaunch or new claim comes in between: the refused restore itself sets the recovery
    // going.
    EXPECT_TRUE(RunUntil(MailboxRuntime::CanReplaceEconomy));
    EXPECT_EQ(CloudSaveService::ReadServerSnapshot().Fingerprint, CloudSaveService::CaptureLocal().Fingerprint);
}

TEST_F(MailboxRuntimeTest, AClaimThatTimedOutNoLongerBlocksAfterTheNextLogin)
{
    const std::string id = ReceiveGold();
    // The server gives no answer, so the claim ends without knowing whether it was accepted. The
    // fault has to go before the relaunch, or the login would get no answer either.
    Service().SetFault(LocalServer::Fault::Silence);
    EXPECT_EQ(Await(Mail().ClaimAsync(id)), MailboxCommandResult::NeedsAttention);
    Service().SetFault(LocalServer::Fault::None);
    EXPECT_FALSE(MailboxRuntime::CanReplaceEconomy());

    Relaunch();
    Boot();
    EXPECT_TRUE(RunUntil(MailboxRuntime::CanReplaceEconomy));
    EXPECT_TRUE(RunUntil([] { return Mail().Snapshot().CanWrite; }));
    EXPECT_EQ(Await(Mail().ClaimAsync(id)), MailboxCommandResult::Success);
    // The same total as after a plain claim, so the gift was added once although it was claimed
    // twice.
    EXPECT_EQ(PlayerData::Gold(), 500);
}

TEST_F(MailboxRuntimeTest, AClaimStoppedForSupportStillLetsThePlayerResetOrDeleteTheData)
{
    const std::string id = ReceiveGold();
    Service().SetFault(LocalServer::Fault::Silence);
    EXPECT_EQ(Await(Mail().ClaimAsync(id)), MailboxCommandResult::NeedsAttention);
    EXPECT_EQ(MailboxRuntime::ReplaceEconomyRefusal(), Loc::Get(LocKey::Mail_UnfinishedReason));
    // Replacing the economy is refused but discarding it is not, and the reset below then starts a
    // higher generation.
    EXPECT_EQ(MailboxRuntime::DiscardEconomyRefusal(), std::nullopt);

    const std::int64_t generation = MailboxRuntime::Data().EconomyGeneration;
    PlayerDataDevRepository::ResetLocalData(true);
    EXPECT_GT(MailboxRuntime::Data().EconomyGeneration, generation);
}

TEST_F(MailboxRuntimeTest, RecoveryWaitsForTheLastAccountTransition)
{
    ClaimUpToTheUpload();
    MailboxRuntime::Transition outer = MailboxRuntime::BeginAccountTransition();
    MailboxRuntime::Transition inner = MailboxRuntime::BeginAccountTransition();
    inner.Dispose();
    // Disposing the inner transition twice must count once: of two open transitions one remains,
    // so nothing recovers during the second that follows.
    inner.Dispose();
    RunFor(1.0);
    EXPECT_FALSE(MailboxRuntime::CurrentSession().Ready);
    EXPECT_EQ(MailboxRuntime::Data().Operations.size(), 1u);

    outer.Dispose();
    EXPECT_TRUE(RunUntil(MailboxRuntime::CanReplaceEconomy));
}

TEST_F(MailboxRuntimeTest, ADataResetStartsAGenerationOrChangesNothing)
{
    Team::TeamRuntime::Initialize();
    Team::TeamRuntime::SetTutorialSeen(true);
    const std::int64_t generation = MailboxRuntime::Data().EconomyGeneration;

    FailSaves();
    EXPECT_THROW(PlayerDataDevRepository::ResetLocalData(false), Error);
    FailSaves(false);
    EXPECT_EQ(MailboxRuntime::Data().EconomyGeneration, generation);

    PlayerDataDevRepository::ResetLocalData(true);
    EXPECT_TRUE(Team::TeamRuntime::TutorialSeen());
    PlayerDataDevRepository::ResetLocalData(false);
    EXPECT_FALSE(Team::TeamRuntime::TutorialSeen());
    // Two resets went through and the failed one added nothing: from 5 the generation would be 7.
    // Their argument decides whether the tutorial stays seen.
    EXPECT_EQ(MailboxRuntime::Data().EconomyGeneration, generation + 2);
}
} // namespace
} // namespace Pourwell::Mailbox
