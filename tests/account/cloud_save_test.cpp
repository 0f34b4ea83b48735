/*
 * Runs the cloud save service against a local server, to pin down which copy wins when the device
 * and the server differ. Tests play through whole starts, with lost answers, failed writes and
 * deleted saves in between. What a start decides rests on three things that outlive a relaunch:
 * the save files, the markers in the preferences and the copy on the server. The upload queue is
 * tested first and by itself, with sends that the test answers by hand.
 */
#include "account/cloud/cloud_markers.h"
#include "account/cloud/cloud_save_service.h"
#include "account/ui/account_screens.h"
#include "account/ui/cloud_popups.h"
#include "app/player/player_data.h"
#include "app/player/player_data_save.h"
#include "app/root/game_services.h"
#include "app/save/save_controller.h"
#include "app/save/save_health.h"
#include "base/files.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/label.h"
#include "engine/system/application.h"
#include "engine/system/device.h"
#include "engine/system/preferences.h"
#include "events/achievements/achievement_save_data.h"
#include "events/arena/arena_save_data.h"
#include "events/daily/daily_delivery_save_data.h"
#include "events/daily/daily_reward_save_data.h"
#include "events/season_pass/season_pass_save_data.h"
#include "events/streak_competition/streak_competition_save_data.h"
#include "freecash/free_cash_save_data.h"
#include "localization/localize_provider.h"
#include "server/game_server.h"
#include "support/programs/local_server_test.h"
#include "ui/ui_manager.h"

namespace Pourwell::Account
{
namespace
{
using Server::GameServer;
using Server::PlayerField;

using CloudUploadQueueTest = EngineTest;

TEST_F(CloudUploadQueueTest, SendsOnlyTheNewestOfThoseThatWaitAndNoneOfAnOldSession)
{
    std::vector<std::pair<std::int64_t, CompletionSource<bool>>> sends;
    std::int64_t epoch = 1;
    int acknowledged = 0;
    // The queue works through these callbacks. Sending records the revision and hands out a task
    // that stays open until the test answers it, and a session counts as current while its epoch
    // equals the local variable.
    CloudUploadQueue queue(
        {[&](CloudUploadContext request) {
             return sends.emplace_back(request.CaptureRevision, CompletionSource<bool>()).second.GetTask();
         },
         [&](const CloudUploadContext& request) { return request.Session.Epoch == epoch; },
         [](const CloudUploadContext&) { return false; }, [&](const CloudUploadContext&) { ++acknowledged; }});
    std::stop_source impatient;
    std::vector<Task<CloudUploadResult>> waits;
    const auto enqueue = [&](std::stop_token cancel = {}) {
        // The revision is the request's index in waits, so a number in sends can be matched with
        // waits[n].
        waits.push_back(queue.EnqueueAsync({.Session = {"ann", epoch}, .CaptureRevision = std::ssize(waits)}, cancel));
    };
    // Works on a copy of the source, which completes the same task. The answer can make the queue
    // send the next request at once, and that adds to sends and may move its elements while the
    // call is still running.
    const auto answer = [&](bool sent) { CompletionSource<bool>(sends.back().second).TrySetResult(sent); };

    enqueue();
    enqueue();
    enqueue();
    enqueue(impatient.get_token());
    // Request 0 is on its way and 1 to 3 wait behind it. The cancel ends the wait of the one who
    // asked for 3, but 3 is still the newest capture, so it is the one sent next.
    impatient.request_stop();
    Step();
    answer(false);
    EXPECT_EQ(waits[0].Result(), CloudUploadResult::Failed);
    EXPECT_TRUE(waits[3].IsCancelled());
    ASSERT_EQ(sends.size(), 2u);
    EXPECT_EQ(sends.back().first, 3);
    // One answer settles 1 and 2 as well: revision 3 was captured after both and replaces them.
    answer(true);
    EXPECT_EQ(waits[1].Result(), CloudUploadResult::Saved);
    EXPECT_EQ(waits[2].Result(), CloudUploadResult::Saved);

    enqueue();
    enqueue();
    // At this point request 4 is on its way and 5 is waiting, both under epoch 1. Request 6 is the
    // first of the new session.
    ++epoch;
    enqueue();
    answer(true);
    EXPECT_EQ(waits[4].Result(), CloudUploadResult::SessionChanged);
    EXPECT_EQ(waits[5].Result(), CloudUploadResult::SessionChanged);
    answer(true);
    EXPECT_EQ(waits[6].Result(), CloudUploadResult::Saved);
    // Counts revisions 3 and 6. Request 4 was answered with success too, but for a session that
    // had ended, so it must not be acknowledged.
    EXPECT_EQ(acknowledged, 2);
    EXPECT_FALSE(queue.IsUploading());
}

class CloudSaveTest : public LocalServerTest
{
protected:
    static CloudSaveService& Cloud() { return CloudSaveService::Instance(); }

    /// As the boot does it.
    bool Start()
    {
        // Says whether a restore chosen in an earlier run was applied now. It comes before the
        // login, so the login and the comparison already work with the restored data.
        const bool restored = CloudSaveService::ApplyPendingRestoreIfAny();
        LogIn();
        Await(Cloud().ReconcileAfterLoginAsync());
        return restored;
    }

    bool StartAgain()
    {
        // What was set but not saved is gone after this, while the files, the preferences and the
        // server's data remain.
        Relaunch();
        return Start();
    }

    static void SaveGold(int gold)
    {
        // This alone changes the value in memory; the save below puts it on the disk.
        PlayerData::SetGold(gold);
        SaveController::SaveDurably();
    }

    /// What another device of this account left on the server.
    static CloudSaveSnapshot OtherDevice()
    {
        PlayerDataSave save;
        // Later tests recognize this copy by its level of 50 and its 9000 gold, where a new player
        // has 400.
        save.clearLevel = 50;
        save.gold = 9000;
        save.features.Get<SeasonPass::SeasonPassSaveData>().current = {"2026-03", Now(), Now() + 100, true};
        save.features.Get<SeasonPass::SeasonPassSaveData>().current->config = SeasonPass::SeasonPassConfig::Default();
        return PlayerCloudSaveCodec::Capture(save, Now());
    }

    void PutOnServer(const CloudSaveSnapshot& copy)
    {
        // Goes to the server without CloudSaveService, so the device keeps no note of having sent
        // this copy and has to judge it by its fingerprint.
        Await(GameServer::SaveDataAsync({{PlayerField::save_meta, copy.Meta},
                                         {PlayerField::save_progress, copy.Progress},
                                         {PlayerField::save_economy, copy.Economy},
                                         {PlayerField::save_profile, copy.Profile},
                                         {PlayerField::save_events, copy.Events}}));
    }

    // Stops where the player has chosen and the game asks to restart; the restore itself takes
    // place at the caller's next start. A failed ASSERT here leaves this helper, but the calling
    // test runs on.
    void ChooseServerCopy(const CloudSaveSnapshot& copy)
    {
        Start();
        PutOnServer(copy);
        ASSERT_EQ(Await(Cloud().CheckServerForRestoreAsync()), CloudManualResult::Different);
        std::string reason;
        ASSERT_TRUE(Cloud().TryRequestServerRestoreAndQuit(reason)) << reason;
        EXPECT_TRUE(Application::IsRestartRequested());
    }

    static bool Shows(const Component& screen, std::string_view text)
    {
        return std::ranges::any_of(screen.Object().GetAllInChildren<Label>(),
                                   [&](const Ref<Label>& label) { return label->Text() == text; });
    }

    static void FailPreferenceWrites()
    {
        // Just the temporary file of the preferences fails, so the player's save is still written.
        // Tests that need working writes again set an empty hook.
        Files::SetFaultHook([](std::string_view step, const Files::Path& path) {
            if (step == "write" && path.filename() == "preferences.json.tmp")
                throw IoError("The disk is full.");
        });
    }

    // Plays without a save from before, uploads 777 gold with or without an answer, and then logs
    // in a second time within the same run.
    void PlayAsANewPlayerAndLogInAgain(bool answerCame)
    {
        Start();
        ASSERT_TRUE(SaveHealth::StartedWithoutSave());
        SaveGold(777);
        if (!answerCame)
            Device::SetNetworkReachability(Reachability::NotReachable);
        Await(Cloud().SaveNowAsync());
        Device::SetNetworkReachability(Reachability::ViaLocalNetwork);
        // Saved after the upload, so the server does not have the device's latest data when the
        // second login compares them.
        SaveGold(888);

        LogIn();
        Await(Cloud().ReconcileAfterLoginAsync());
        EXPECT_FALSE(Application::IsRestartRequested()) << "This run's own data is not a lost save.";
        EXPECT_FALSE(CloudMarkers::TakeLostSaveNotice());
        EXPECT_EQ(PlayerData::Gold(), 888);
    }

    static bool ServerHasLocalData()
    {
        // The fingerprint leaves out the capture time, so a capture made now can be compared with
        // a copy that was sent earlier.
        return CloudSaveService::ReadServerSnapshot().Fingerprint == CloudSaveService::CaptureLocal().Fingerprint;
    }
};

TEST_F(CloudSaveTest, NothingIsUploadedBeforeTheServersCopyWasCompared)
{
    EXPECT_EQ(Await(Cloud().SaveNowAsync()), CloudManualResult::NotLoggedIn);
    LogIn();
    PutOnServer(OtherDevice());
    Cloud().ScheduleUpload();
    // Logged in, but the comparison has not been made, so neither this call nor the upload
    // scheduled above may replace the other device's copy.
    EXPECT_EQ(Await(Cloud().SaveNowAsync()), CloudManualResult::Blocked);

    Await(Cloud().ReconcileAfterLoginAsync());
    EXPECT_EQ(Cloud().State(), CloudSyncState::RecoveryAvailable);
    // The comparison found a copy that this device does not know. Uploads stay blocked until the
    // player chooses, here by keeping the local data.
    EXPECT_EQ(Await(Cloud().SaveNowAsync()), CloudManualResult::Blocked);
    EXPECT_FALSE(ServerHasLocalData());

    EXPECT_TRUE(Await(Cloud().KeepLocalAsync()));
    EXPECT_TRUE(ServerHasLocalData());
}

TEST_F(CloudSaveTest, AChangeThatWasNeverUploadedGoesUpAtTheNextStartWithoutAQuestion)
{
    Start();
    EXPECT_EQ(Await(Cloud().SaveNowAsync()), CloudManualResult::Saved);
    // Nothing has changed since the first call, so there is nothing to send.
    EXPECT_EQ(Await(Cloud().SaveNowAsync()), CloudManualResult::UpToDate);
    SaveGold(777);

    // A retry that fails must not make the device forget which copy it knows.
    Relaunch();
    LogIn();
    // The connection goes after the login, so it is the retry within the reconciling that fails.
    Device::SetNetworkReachability(Reachability::NotReachable);
    Await(Cloud().ReconcileAfterLoginAsync());
    EXPECT_FALSE(ServerHasLocalData());

    StartAgain();
    EXPECT_NE(Cloud().State(), CloudSyncState::RecoveryAvailable);
    EXPECT_TRUE(ServerHasLocalData());
}

TEST_F(CloudSaveTest, AnUploadWhoseAnswerWasLostIsTheDevicesOwnCopyAtTheNextStart)
{
    Start();
    SaveGold(777);
    // The upload reaches the server, but its answer does not come back.
    Device::SetNetworkReachability(Reachability::NotReachable);
    EXPECT_EQ(Await(Cloud().SaveNowAsync()), CloudManualResult::Failed);
    Device::SetNetworkReachability(Reachability::ViaLocalNetwork);
    // The call above failed offline, so the copy is put there by hand. The server then has the
    // data, while the device knows just that it tried to send it.
    PutOnServer(CloudSaveService::CaptureLocal());
    // With 778 on the device and 777 on the server the two differ. The next start can know the
    // server's copy as its own just by what was noted when it was sent.
    SaveGold(778);

    StartAgain();
    EXPECT_NE(Cloud().State(), CloudSyncState::RecoveryAvailable);
    EXPECT_TRUE(ServerHasLocalData());

    // A copy from elsewhere still asks.
    PutOnServer(OtherDevice());
    StartAgain();
    EXPECT_EQ(Cloud().State(), CloudSyncState::RecoveryAvailable);
}

TEST_F(CloudSaveTest, AnUploadAheadOfTheSaveThatAKillCutShortIsOfferedBackAndNotOverwritten)
{
    for (const bool answerCame : {false, true})
    {
        SCOPED_TRACE(answerCame ? "The answer came" : "The answer was lost");
        // The second pass starts from the 877 gold that the first one restored; 1777 keeps its
        // numbers apart from those.
        const int saved = answerCame ? 1777 : 777;
        StartAgain();
        SaveGold(saved);
        // The upload carries gold that no save had written yet; it reaches the server, and the game is killed
        // before the next save.
        PlayerData::SetGold(saved + 100);
        // Taken before the upload, so that the test can check later that the server still holds
        // exactly this copy.
        const CloudSaveSnapshot sent = CloudSaveService::CaptureLocal();
        if (answerCame)
        {
            EXPECT_EQ(Await(Cloud().SaveNowAsync()), CloudManualResult::Saved);
        }
        else
        {
            Device::SetNetworkReachability(Reachability::NotReachable);
            EXPECT_EQ(Await(Cloud().SaveNowAsync()), CloudManualResult::Failed);
            Device::SetNetworkReachability(Reachability::ViaLocalNetwork);
            PutOnServer(sent);
        }

        StartAgain();
        // The extra 100 was in memory alone and died with the run. The device has 777 and the
        // server 877, so an upload now would destroy the one copy that holds the difference.
        EXPECT_EQ(PlayerData::Gold(), saved);
        EXPECT_EQ(Cloud().State(), CloudSyncState::RecoveryAvailable);
        EXPECT_EQ(CloudSaveService::ReadServerSnapshot().Fingerprint, sent.Fingerprint);
        std::string reason;
        ASSERT_TRUE(Cloud().TryRequestServerRestoreAndQuit(reason)) << reason;
        StartAgain();
        EXPECT_EQ(PlayerData::Gold(), saved + 100);
        EXPECT_EQ(Cloud().State(), CloudSyncState::Synced);
    }
}

TEST_F(CloudSaveTest, AnUploadAheadOfTheSaveIsTheDevicesOwnOnceASaveHasWrittenItThoughTheGameEndedRightAfter)
{
    Start();
    SaveGold(777);
    // This upload runs ahead of the save: the server gets 877 while the disk still has 777.
    PlayerData::SetGold(877);
    EXPECT_EQ(Await(Cloud().SaveNowAsync()), CloudManualResult::Saved);
    // The save that follows reaches the disk, and the game is killed before the preferences are written again.
    FailPreferenceWrites();
    // 878 was reached after the upload of 877, so this save holds all that the server has. The
    // preferences on the disk cannot say so, as their write fails; the next start has to find it
    // out without them.
    SaveGold(878);
    Files::SetFaultHook({});
    EXPECT_TRUE(TakeError("[Preferences] Saving failed"));

    StartAgain();
    EXPECT_EQ(PlayerData::Gold(), 878);
    EXPECT_NE(Cloud().State(), CloudSyncState::RecoveryAvailable);
    EXPECT_EQ(Await(Cloud().SaveNowAsync()), CloudManualResult::Saved);
    EXPECT_TRUE(ServerHasLocalData());
}

TEST_F(CloudSaveTest, AnUploadAheadOfTheSaveThatTheNextStartFoundOnTheDeviceAsksNothingLater)
{
    Start();
    SaveGold(777);
    // A change that the cloud's copy does not carry is waiting for the save when the upload goes; the game is then
    // killed before that save, and the next start holds all that the server's copy holds.
    SaveController::MarkAsSaveIsRequired();
    EXPECT_EQ(Await(Cloud().SaveNowAsync()), CloudManualResult::Saved);
    StartAgain();
    EXPECT_EQ(Cloud().State(), CloudSyncState::Synced);

    // Played and saved, and killed before any upload.
    SaveGold(778);
    StartAgain();
    EXPECT_NE(Cloud().State(), CloudSyncState::RecoveryAvailable);
    EXPECT_TRUE(ServerHasLocalData());
}

TEST_F(CloudSaveTest, ASaveDuringASendStaysPending)
{
    Start();
    // Not awaited yet, so that the save below falls between the capture and the answer.
    const Task<CloudManualResult> upload = Cloud().SaveNowAsync();
    SaveGold(1);
    EXPECT_EQ(Await(upload), CloudManualResult::Saved);
    // The upload succeeded with the data from before the save, so the gold of 1 is still to be
    // sent and the pending mark must stay.
    EXPECT_EQ(Cloud().State(), CloudSyncState::LocalOnly);
    EXPECT_TRUE(CloudMarkers::HasPendingUpload());

    EXPECT_EQ(Await(Cloud().SaveNowAsync()), CloudManualResult::Saved);
    EXPECT_EQ(Cloud().State(), CloudSyncState::Synced);
    EXPECT_FALSE(CloudMarkers::HasPendingUpload());
}

TEST_F(CloudSaveTest, APassThatOutgrowsTheFieldsLeavesTheRestOfTheServersCopyUpToDate)
{
    // Clears of a season that is not open yet, as after the clock went back, wait in the queue with their table.
    auto& pass = PlayerData::Record().features.Get<SeasonPass::SeasonPassSaveData>();
    // Sixty clears, each with a table of its own, are more than the fields can hold. Their levels
    // run from 36 to 95, and the last one equals the clear level set below.
    for (int clear = 0; clear < 60; ++clear)
    {
        pass.pendingClears.push_back(
            {36 + clear, 3, "", Now() + 40 * 86400 + clear, SeasonPass::SeasonPassConfig::Default()});
    }
    PlayerData::SetClearLevel(95);
    SaveGold(4321);

    Start();
    EXPECT_EQ(Await(Cloud().SaveNowAsync()), CloudManualResult::Saved);
    // The fingerprints agree although clears were left out: a new capture of the same data leaves
    // out the same ones, so the next call finds nothing to send.
    EXPECT_TRUE(ServerHasLocalData());
    EXPECT_EQ(Await(Cloud().SaveNowAsync()), CloudManualResult::UpToDate);
    PlayerDataSave restored;
    std::string error;
    ASSERT_TRUE(PlayerCloudSaveCodec::TryApply(CloudSaveService::ReadServerSnapshot(), restored, error)) << error;
    EXPECT_EQ(restored.gold, 4321);
    EXPECT_EQ(restored.clearLevel, 95);
    const auto& clears = restored.features.Copy<SeasonPass::SeasonPassSaveData>().pendingClears;
    ASSERT_FALSE(clears.empty());
    EXPECT_EQ(clears.back().completedLevel, 95) << "The newest clears go up.";
}

TEST_F(CloudSaveTest, TheServersCopyIsAppliedOnceAtTheNextStart)
{
    ChooseServerCopy(OtherDevice());
    // The choice is just noted. The running game keeps its 400 gold until the next start.
    EXPECT_EQ(PlayerData::Gold(), 400);

    EXPECT_TRUE(StartAgain());
    EXPECT_EQ(PlayerData::ClearLevel(), 50);
    EXPECT_TRUE(PlayerData::Feature<SeasonPass::SeasonPassSaveData>().HasActivePremium(Now()));
    EXPECT_NE(Cloud().State(), CloudSyncState::RecoveryAvailable);

    // The restore is used up, so this start applies nothing; the 9000 gold now comes from the
    // device's own save.
    EXPECT_FALSE(StartAgain());
    EXPECT_EQ(PlayerData::Gold(), 9000);
}

TEST_F(CloudSaveTest, ADamagedCopyKeepsTheLocalDataAndAsksAgain)
{
    CloudSaveSnapshot damaged = OtherDevice();
    // One letter is exchanged for another valid one, so the text still decodes and the checksum
    // has to notice. Asking for 'A' first makes sure that the letter really changes.
    damaged.Economy[4] = damaged.Economy[4] == 'A' ? 'B' : 'A';
    // Choosing the damaged copy succeeds; the damage is found when the next start tries to apply
    // it.
    ChooseServerCopy(damaged);

    EXPECT_FALSE(StartAgain());
    EXPECT_TRUE(Logged("local save retained: checksum mismatch"));
    EXPECT_EQ(PlayerData::Gold(), 400);
    EXPECT_EQ(Cloud().State(), CloudSyncState::RecoveryAvailable);
    EXPECT_FALSE(CloudSaveService::PendingRestoreNotice().empty());

    // Keeping the local data replaces the damaged copy, so the start after it has nothing to ask.
    EXPECT_TRUE(Await(Cloud().KeepLocalAsync()));
    StartAgain();
    EXPECT_NE(Cloud().State(), CloudSyncState::RecoveryAvailable);
}

TEST_F(CloudSaveTest, TheDataChoiceSaysWhyARestoreFailedInThePlayersLanguage)
{
    CloudSaveSnapshot damaged = OtherDevice();
    damaged.Economy[4] = damaged.Economy[4] == 'A' ? 'B' : 'A';
    ChooseServerCopy(damaged);
    StartAgain();
    // The language is set after the restore has failed, so the popup must translate the reason
    // when it opens and cannot show a text made at that time.
    Device::Facts().languageCode = "ko";
    LocalizeInitializer::Initialized();
    Account::RegisterAccountScreens();

    Account::CloudDataChoicePopup::Open();
    const Ref<Account::CloudDataChoicePopup> popup = GameServices::UI().GetPopup<Account::CloudDataChoicePopup>();
    ASSERT_TRUE(popup);
    // Says that the server's data could not be restored and asks the player to choose again.
    EXPECT_TRUE(Shows(*popup, "서버 데이터를 복원하지 못했어요.\n데이터를 다시 선택해 주세요."));

    FailPreferenceWrites();
    popup->Object().FindDescendant("Button_Ok")->Get<Button>()->Click();
    // Says that the device's data could not be saved and asks the player to try again. The popup
    // stays open with this new reason in place of the first.
    EXPECT_TRUE(Shows(*popup, "기기 데이터를 저장하지 못했어요.\n다시 시도해 주세요."));
    EXPECT_TRUE(TakeError("[Preferences] Saving failed"));
    Files::SetFaultHook({});
}

TEST_F(CloudSaveTest, ARestoreThatCannotBeSavedIsUndone)
{
    ChooseServerCopy(OtherDevice());
    // Not StartAgain, which would apply the restore before the saves are made to fail.
    Relaunch();
    const std::string before = PlayerJson();
    FailSaves();
    EXPECT_FALSE(CloudSaveService::ApplyPendingRestoreIfAny());
    FailSaves(false);
    // Compares the whole record and not just the gold, so a restore that was undone in part would
    // show.
    EXPECT_EQ(PlayerJson(), before);
}
TEST_F(CloudSaveTest, AChosenRestoreThatTheDeviceCannotRememberIsRefusedAndNotLeftForALaterSave)
{
    Start();
    PutOnServer(OtherDevice());
    ASSERT_EQ(Await(Cloud().CheckServerForRestoreAsync()), CloudManualResult::Different);
    FailPreferenceWrites();

    std::string reason;
    EXPECT_FALSE(Cloud().TryRequestServerRestoreAndQuit(reason));
    EXPECT_EQ(reason, "Failed to save device data. Please try again.");
    EXPECT_FALSE(Application::IsRestartRequested());
    EXPECT_TRUE(TakeError("[Preferences] Saving failed"));

    Files::SetFaultHook({});
    // Writes the preferences once more, now with success. If the refused choice were still held in
    // memory, this would put it on the disk and the next start would apply it.
    EXPECT_TRUE(Preferences::Save());
    EXPECT_FALSE(StartAgain()) << "A restore the player was told had failed must not come at a later start.";
    EXPECT_EQ(PlayerData::Gold(), 400);
}

TEST_F(CloudSaveTest, ARestoreWhoseMarkerCannotBeClearedIsNotAppliedAgainOverLaterPlay)
{
    ChooseServerCopy(OtherDevice());
    Relaunch();
    FailPreferenceWrites();
    // The restore goes through and is saved, but its marker cannot be removed from the disk, which
    // therefore still says that a restore is waiting.
    EXPECT_TRUE(CloudSaveService::ApplyPendingRestoreIfAny());
    EXPECT_EQ(PlayerData::Gold(), 9000);
    SaveGold(1234);
    AllowErrors();

    Relaunch();
    // Meets the old marker again. Applying the copy a second time would put the gold back from
    // 1234 to 9000.
    CloudSaveService::ApplyPendingRestoreIfAny();
    EXPECT_EQ(PlayerData::Gold(), 1234) << "What was played and saved after the restore stays.";
    EXPECT_FALSE(CloudMarkers::HasPendingRestore());
}

TEST_F(CloudSaveTest, KeepingTheDevicesDataFailsWhileAWaitingRestoreCannotBeForgotten)
{
    ChooseServerCopy(OtherDevice());
    Relaunch();
    // Logs in without applying the restore, so it is still waiting when the player keeps the
    // device's data.
    LogIn();
    FailPreferenceWrites();

    EXPECT_FALSE(Await(Cloud().KeepLocalAsync())) << "The restore on the disk would still replace the device's data.";
    EXPECT_TRUE(TakeError("[Preferences] Saving failed"));
    Files::SetFaultHook({});
    EXPECT_TRUE(Await(Cloud().KeepLocalAsync()));
    EXPECT_FALSE(StartAgain());
    EXPECT_EQ(PlayerData::Gold(), 400);
}

TEST_F(CloudSaveTest, ASaveThatCannotBeReadComesBackFromTheServerAndTheNewPlayerNeverGoesUp)
{
    Start();
    SaveGold(777);
    ASSERT_EQ(Await(Cloud().SaveNowAsync()), CloudManualResult::Saved);
    const std::string kept = CloudSaveService::ReadServerSnapshot().Fingerprint;
    // The backup has to be broken too, so that no save on the device can be read.
    Files::Write(DataFolder() / "save", "junk");
    Files::Write(DataFolder() / "save.bak", "junk");

    AllowErrors();
    // No restore was waiting when this start began. It finds the loss, notes the server's copy for
    // a restore and asks for a restart; the start after it applies the copy.
    EXPECT_FALSE(StartAgain());
    EXPECT_EQ(PlayerData::Gold(), 400);
    EXPECT_TRUE(Application::IsRestartRequested());
    EXPECT_EQ(Await(Cloud().SaveNowAsync()), CloudManualResult::Blocked);
    // Fetches the data again, so that the comparison sees what the server holds now.
    Await(GameServer::RefreshDataAsync());
    EXPECT_EQ(CloudSaveService::ReadServerSnapshot().Fingerprint, kept);
    EXPECT_EQ(CloudMarkers::TakeLostSaveNotice(), std::nullopt) << "Not before the restore is in.";

    EXPECT_TRUE(StartAgain());
    EXPECT_EQ(PlayerData::Gold(), 777);
    EXPECT_EQ(CloudMarkers::TakeLostSaveNotice(), CloudMarkers::LostSaveOutcome::Restored);
    // Taking the notice also clears it, so the player is told once.
    EXPECT_EQ(CloudMarkers::TakeLostSaveNotice(), std::nullopt);
    // The unreadable backup is set aside under another name and not deleted.
    EXPECT_TRUE(Files::Exists(DataFolder() / "save.bak.bad"));
}

TEST_F(CloudSaveTest, ASaveThatHasGoneComesBackOnlyOnADeviceThatKnewTheServersCopy)
{
    Start();
    SaveGold(777);
    ASSERT_EQ(Await(Cloud().SaveNowAsync()), CloudManualResult::Saved);
    Files::Remove(DataFolder() / "save");
    Files::Remove(DataFolder() / "save.bak");
    EXPECT_FALSE(StartAgain());
    EXPECT_TRUE(Application::IsRestartRequested());
    EXPECT_TRUE(StartAgain());
    EXPECT_EQ(PlayerData::Gold(), 777);

    // Without this fingerprint the device cannot tell that the server's copy is its own, so the
    // same loss must now lead to a question and not to a restore by itself.
    CloudMarkers::ForgetSyncedFingerprint();
    Files::Remove(DataFolder() / "save");
    Files::Remove(DataFolder() / "save.bak");
    StartAgain();
    EXPECT_FALSE(Application::IsRestartRequested()) << "The lobby asks, as for any copy that the device does not know.";
    EXPECT_EQ(Cloud().State(), CloudSyncState::RecoveryAvailable);
}

TEST_F(CloudSaveTest, ASaveThatHasGoneComesBackWithAllThatWentUpAheadOfItOrWithoutAnAnswer)
{
    struct Case
    {
        const char* name;
        bool answerCame;
        bool isAheadOfSave;
    };
    const Case cases[] = {
        {"Ahead of the save, answered", true, true},
        {"Ahead of the save, unanswered", false, true},
        {"Saved, unanswered", false, false},
    };
    int gold = 700;
    for (const Case& sent : cases)
    {
        SCOPED_TRACE(sent.name);
        // The cases use 1700, 2700 and 3700, so a copy left over from an earlier case cannot pass
        // for the right one.
        gold += 1000;
        StartAgain();
        SaveGold(gold);
        if (sent.isAheadOfSave)
            PlayerData::SetGold(gold + 100);
        if (sent.answerCame)
        {
            ASSERT_EQ(Await(Cloud().SaveNowAsync()), CloudManualResult::Saved);
        }
        else
        {
            // The only copy of this account that the device knows is one whose answer never came.
            CloudMarkers::ForgetSyncedFingerprint();
            Device::SetNetworkReachability(Reachability::NotReachable);
            EXPECT_EQ(Await(Cloud().SaveNowAsync()), CloudManualResult::Failed);
            Device::SetNetworkReachability(Reachability::ViaLocalNetwork);
            PutOnServer(CloudSaveService::CaptureLocal());
        }
        // Read while the run still has it in memory: 1800, 2800 and 3700 in the three cases. In
        // the first two the save on the disk never had this amount.
        const int sentGold = PlayerData::Gold();
        Files::Remove(DataFolder() / "save");
        Files::Remove(DataFolder() / "save.bak");
        EXPECT_FALSE(StartAgain());
        EXPECT_TRUE(Application::IsRestartRequested()) << "A new player must not go up, nor be offered to keep.";
        EXPECT_TRUE(StartAgain());
        EXPECT_EQ(PlayerData::Gold(), sentGold);
    }
}

// A device that began this run without a save, as a new player's does, logs in again after its session expired:
// what it played is this run's own, not a lost save, whether its upload came back answered or not.
TEST_F(CloudSaveTest, ANewPlayerLoggingInAgainInTheSameRunKeepsWhatItPlayedAndItsUploadAnswered)
{
    PlayAsANewPlayerAndLogInAgain(true);
}

TEST_F(CloudSaveTest, ANewPlayerLoggingInAgainInTheSameRunKeepsWhatItPlayedThoughItsUploadWentUnanswered)
{
    PlayAsANewPlayerAndLogInAgain(false);
}

TEST_F(CloudSaveTest, AGoneSaveWhoseRestoreCannotBeStoredNeitherRestartsNorGoesUp)
{
    Start();
    SaveGold(777);
    ASSERT_EQ(Await(Cloud().SaveNowAsync()), CloudManualResult::Saved);
    const std::string kept = CloudSaveService::ReadServerSnapshot().Fingerprint;
    Files::Remove(DataFolder() / "save");
    Files::Remove(DataFolder() / "save.bak");

    Relaunch();
    // Set before the start, so the restore that this start wants to note for the next one cannot
    // be written.
    FailPreferenceWrites();
    AllowErrors();
    Start();
    EXPECT_FALSE(Application::IsRestartRequested()) << "The next start would find no more than this one.";
    // The run goes on with a new player's data, which must not replace the 777 gold that is now on
    // the server alone.
    EXPECT_EQ(Await(Cloud().SaveNowAsync()), CloudManualResult::Blocked);
    Await(GameServer::RefreshDataAsync());
    EXPECT_EQ(CloudSaveService::ReadServerSnapshot().Fingerprint, kept);
}

TEST_F(CloudSaveTest, ALostSaveWithNoCopyOnTheServerStartsAfreshAndSaysSo)
{
    // No upload follows this save, so the 777 gold is on the device alone.
    Start();
    SaveGold(777);
    Files::Write(DataFolder() / "save", "junk");
    Files::Remove(DataFolder() / "save.bak");

    AllowErrors();
    StartAgain();
    EXPECT_FALSE(Application::IsRestartRequested());
    EXPECT_EQ(CloudMarkers::TakeLostSaveNotice(), CloudMarkers::LostSaveOutcome::StartedAfresh);
    // The broken file is kept under another name with its contents unchanged.
    EXPECT_EQ(Files::Read(DataFolder() / "save.bad"), "junk");
}
} // namespace
} // namespace Pourwell::Account
