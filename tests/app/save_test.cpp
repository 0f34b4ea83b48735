/*
 * Checks that saved data survives restarts, failed writes, damaged files and kills. Saves pass
 * from PlayerData or SettingData through SaveController to a main file, with the save before it
 * kept as ".bak" and unreadable files set aside as ".bad". The cases damage those files, inject
 * faults into file steps or kill a forked child, then call Restart and look at what was loaded.
 * Gold serves as the marker for which save was read, with 400 meaning a new player.
 */
#include "app/player/player_data_save.h"
#include "app/player/setting_data.h"
#include "app/save/save_controller.h"
#include "app/save/save_file_format.h"
#include "app/save/save_health.h"
#include "base/files.h"
#include "base/seeded_random.h"
#include "engine/scene/frame_loop.h"
#include "engine/system/application.h"
#include "events/ded_ozava/ded_ozava_save_data.h"
#include "events/season_pass/season_pass_save_data.h"
#include "support/services/services_test.h"

#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Pourwell
{
namespace
{
// Files::SetFaultHook is global, so a case that sets a hook must clear it before it touches files
// normally.
class SaveTest : public ServicesTest
{
protected:
    Files::Path File(std::string_view suffix = "") const { return DataFolder() / ("save" + std::string(suffix)); }

    static void SaveGold(int gold)
    {
        PlayerData::SetGold(gold);
        SaveController::SaveDurably();
    }

    // Changes one record in a file behind the game's back and leaves the rest readable. The record
    // must already be in the file, as the result of Find is used unchecked.
    void SetRecordText(const Files::Path& file, std::string_view name, const std::string& text)
    {
        GlobalSave root = SaveFileFormat::Read(Files::Read(file));
        root.Find(SaveNameHash(name))->json = text;
        Files::Write(file, SaveFileFormat::Write(root));
    }

    [[noreturn]] static void SaveAndReportUntilKilled(int reportPipe)
    {
        for (int gold = PlayerData::Gold() + 1;; ++gold)
        {
            // The number is sent only after the save has returned, so each number in the pipe
            // stands for a finished save.
            if (!Guarded("save", [&] { SaveGold(gold); }) || write(reportPipe, &gold, sizeof gold) < 0)
                _exit(1);
        }
    }

    /// Saves with the file steps failing from the given one on, or only that one. Says whether the save succeeded.
    static bool SaveGoldFailingAt(int gold, int failingStep, bool keepFailing)
    {
        // The counter lives in the hook, so steps are numbered from 0 for each call. With
        // failingStep 2 and keepFailing false, steps 0 and 1 pass, step 2 throws, and any later
        // step works again.
        Files::SetFaultHook([=, step = 0](std::string_view, const Files::Path&) mutable {
            const int current = step++;
            if (current == failingStep || (keepFailing && current > failingStep))
                throw IoError("injected");
        });
        const bool saved = Guarded("save", [&] { SaveGold(gold); }, LogLevel::Info);
        Files::SetFaultHook({});
        return saved;
    }
};

// Records are looked up in a save by these numbers, so a changed hash would leave the data of
// existing players unfound.
TEST(SaveFormat, HashesTheRecordNames)
{
    EXPECT_EQ(SaveNameHash("PlayerDataSave"), 291610850);
    EXPECT_EQ(SaveNameHash("SettingDataSave"), -1072655181);
    EXPECT_EQ(SaveNameHash("MailboxSaveData"), -1615574439);
    EXPECT_EQ(SaveNameHash("TeamSaveData"), -1932158862);
    EXPECT_EQ(SaveNameHash(""), 371857150);
}

TEST(SaveFormat, RoundTripsAndRefusesEveryTruncation)
{
    GlobalSave root;
    root.gameTime = 2.5f;
    root.LastExitTime = DateTime(2026, 3, 2, 9, 30);
    root.saveObjects.resize(2);
    // The text is longer than 255 bytes and not pure ASCII, so both a one-byte length and a count
    // of characters instead of bytes would show up.
    root.saveObjects[0].json = std::string(300, 'x') + "한글";
    root.saveObjects[1].hash = -7;

    const std::string bytes = SaveFileFormat::Write(root);
    // The length is given because the text contains zero bytes and would otherwise end at the
    // first one.
    EXPECT_TRUE(bytes.starts_with(std::string("\0\1\0\0\0\xff\xff\xff\xff\1\0\0\0\0\0\0\0", 17)));
    const GlobalSave read = SaveFileFormat::Read(bytes);
    ASSERT_EQ(read.saveObjects.size(), 2u);
    EXPECT_EQ(read.saveObjects[0].json, root.saveObjects[0].json);
    EXPECT_EQ(read.saveObjects[1].hash, -7);
    EXPECT_EQ(read.LastExitTime, root.LastExitTime);
    EXPECT_EQ(read.gameTime, 2.5f);
    // Each shorter prefix, the empty one included, must be refused instead of giving a partly
    // filled save.
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_THROW(SaveFileFormat::Read(bytes.substr(0, size)), FormatError) << size;
}

TEST_F(SaveTest, AFullPlayerSurvivesARestart)
{
    EXPECT_EQ(PlayerData::Heart(), 5);
    EXPECT_EQ(PlayerData::Gold(), 400);
    // Quotes and non-ASCII letters must survive the JSON escaping.
    PlayerData::SetCachedProfileName("수달 \"A\"");
    PlayerData::SetInterruptedRun({7, true, false, true});
    PlayerData::Feature<DedOzava::DedOzavaSaveData>().paceRatios = {0.1f, 1.7f};
    auto& season = PlayerData::Feature<SeasonPass::SeasonPassSaveData>().current.emplace();
    season.freeClaimed[3] = true;
    season.config = SeasonPass::SeasonPassConfig::Default();
    SaveGold(9);
    const std::string before = PlayerJson();

    Restart();
    EXPECT_EQ(PlayerJson(), before);
    EXPECT_EQ(PlayerData::GetInterruptedRun(), InterruptedRunMarker(7, true, false, true));
    EXPECT_FALSE(Files::Exists(File(".tmp")));
}

TEST_F(SaveTest, EachWriteKeepsTheSaveBeforeItAsTheBackup)
{
    // Two saves put both files in place, so the loop checks that an existing backup is replaced,
    // not just created.
    SaveGold(1);
    SaveGold(2);
    for (const int gold : {3, 4})
    {
        const std::string before = Files::Read(File());
        SaveGold(gold);
        EXPECT_EQ(Files::Read(File(".bak")), before) << gold;
        EXPECT_FALSE(Files::Exists(File(".tmp"))) << gold;
    }
    Restart();
    EXPECT_EQ(PlayerData::Gold(), 4);
}

TEST_F(SaveTest, FocusLossWritesOnlyWhenDirty)
{
    SettingData::SetBGM(false);
    Application::SetFocused(false);
    Application::SetFocused(true);
    Application::SetFocused(false);
    // The first focus loss writes the change. A second write would have turned that file into a
    // backup, so a missing backup proves that nothing was written again.
    EXPECT_FALSE(Files::Exists(File(".bak")));
    Restart();
    EXPECT_FALSE(SettingData::BGM());
    EXPECT_TRUE(SettingData::SFX());
}

TEST_F(SaveTest, AChangeMadeWhileUnfocusedIsWrittenWhenTheAppQuits)
{
    // The focus loss comes before the change, so it cannot save it, and shutdown has to.
    Application::SetFocused(false);
    SettingData::SetBGM(false);
    Application::Shutdown();
    Restart();
    EXPECT_FALSE(SettingData::BGM());
}

TEST_F(SaveTest, ARecordThatIsNotFetchedKeepsItsText)
{
    SettingData::Init();
    SaveGold(1);
    // The spacing and the unknown key would be lost if the record were parsed and written anew.
    // The settings are not asked for after the restart, so the text must pass through unchanged.
    const std::string odd = R"({ "bgm" : false, "later": 1 })";
    SetRecordText(File(), SettingDataSave::Name, odd);
    Restart();
    SaveGold(2);
    EXPECT_EQ(SaveFileFormat::Read(Files::Read(File())).Find(SaveNameHash(SettingDataSave::Name))->json, odd);
}

TEST_F(SaveTest, AFailedSaveStaysDirtyAndReportsNoSuccess)
{
    int completed = 0;
    SaveController::SaveCompleted.Add([&] { ++completed; });
    PlayerData::SetGold(7);
    FailSaves();
    // The plain save logs the failure and returns, while SaveDurably passes it on to the caller.
    SaveController::Save(false);
    EXPECT_TRUE(TakeError("[Serializer] Serialize 실패: "));
    EXPECT_THROW(SaveController::SaveDurably(), IoError);
    EXPECT_FALSE(Logged("saved!"));
    EXPECT_FALSE(Files::Exists(File(".tmp")));
    EXPECT_EQ(completed, 0);

    FailSaves(false);
    // Nothing has changed since the failure, so this save goes through only because the data was
    // still marked as unsaved.
    SaveController::Save(false);
    EXPECT_EQ(completed, 1);
}

TEST_F(SaveTest, AThrowingListenerFailsOnlyThePlainSave)
{
    int later = 0;
    SaveController::SaveCompleted.Add([] { throw Error("boom"); });
    SaveController::SaveCompleted.Add([&] { ++later; });
    // The plain save stops at the throwing listener. The durable one has already written its data,
    // so it logs the error and still calls the next listener, which makes one later call in all.
    EXPECT_THROW(SaveController::Save(true), Error);
    SaveController::ExecuteWithSaveGate(SaveController::SaveDurably);
    EXPECT_TRUE(TakeError("[Save Controller] SaveCompleted listener failed: boom"));
    EXPECT_EQ(later, 1);
}

TEST_F(SaveTest, AMissingOrDamagedFileFallsBackToTheBackupAndThenToANewPlayer)
{
    SaveGold(1);
    SaveGold(2);
    // The backup holds the save before the last, hence 1 and not 2.
    Files::Remove(File());
    Restart();
    EXPECT_EQ(PlayerData::Gold(), 1);

    Files::Write(File(), "junk");
    Restart();
    EXPECT_EQ(PlayerData::Gold(), 1);
    EXPECT_TRUE(TakeError("[Serializer] Deserialize 실패: "));

    // An empty backup counts as damaged, not as missing, so both files are reported.
    Files::Write(File(".bak"), "");
    Restart();
    EXPECT_EQ(PlayerData::Gold(), 400);
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(SaveTest, WhenNeitherFileCanBeReadBothAreSetAsideAndTheLossIsKnown)
{
    SaveGold(1);
    SaveGold(2);
    Restart();
    EXPECT_FALSE(SaveHealth::WasLostAtLoad());

    Files::Write(File(), "junk");
    Files::Write(File(".bak"), "older junk");
    Restart();
    AllowErrors();
    EXPECT_EQ(PlayerData::Gold(), 400);
    EXPECT_TRUE(SaveHealth::WasLostAtLoad());
    // Two saves are needed: the first could replace the main file and the second the backup. The
    // unreadable originals must outlast both.
    SaveGold(3);
    SaveGold(4);
    EXPECT_EQ(Files::Read(File(".bad")), "junk");
    EXPECT_EQ(Files::Read(File(".bak.bad")), "older junk");

    Files::Remove(File());
    Files::Remove(File(".bak"));
    Restart();
    EXPECT_FALSE(SaveHealth::WasLostAtLoad()) << "A save that was never there is no loss.";
}

TEST_F(SaveTest, SavesThatKeepFailingAreToldOnce)
{
    AllowErrors();
    // The listener is passed as a plain function pointer and cannot capture, so the counter is
    // static. It is reset for the case that the test runs more than once in a process.
    static int told = 0;
    told = 0;
    SaveHealth::KeepsFailing.Add(+[] { ++told; });
    FailSaves();
    // Twice the threshold shows that the warning does not repeat when the count reaches a multiple
    // of it.
    for (int attempt = 0; attempt < 2 * SaveHealth::FailuresBeforeWarning; ++attempt)
    {
        PlayerData::SetGold(attempt);
        SaveController::Save(true);
    }
    EXPECT_EQ(told, 1);
    EXPECT_EQ(SaveHealth::FailuresInARow(), 2 * SaveHealth::FailuresBeforeWarning);
    EXPECT_THROW(SaveController::SaveDurably(), Error);
    EXPECT_EQ(told, 1);
}

TEST_F(SaveTest, AnUnreadableRecordComesFromTheBackupEvenWhenFetchedLate)
{
    SettingData::SetBGM(false);
    SaveGold(1);
    SaveGold(2);
    SetRecordText(File(), SettingDataSave::Name, "{broken");
    const std::string damaged = Files::Read(File());
    Restart();
    // One broken record does not condemn the file: the gold still comes from the main file, where
    // the backup would give 1.
    EXPECT_EQ(PlayerData::Gold(), 2);
    // These saves replace the damaged file and push out the old backup before the settings are
    // asked for. The backup's text for them must therefore have been kept from the load on.
    SaveGold(3);
    SaveGold(4);

    EXPECT_FALSE(SettingData::BGM());
    EXPECT_TRUE(TakeError("SettingDataSave could not be read"));
    EXPECT_EQ(Files::Read(File(".bad")), damaged);
}

TEST_F(SaveTest, ARecordThatIsUnreadableInBothFilesStartsFromItsDefaults)
{
    SaveGold(1);
    SaveGold(2);
    // This is valid JSON with a wrong type for one field. The whole record is given up, so the
    // readable 5 is not taken over.
    SetRecordText(File(), PlayerDataSave::Name, R"({"gold": 5, "heart": []})");
    SetRecordText(File(".bak"), PlayerDataSave::Name, "null");
    Restart();
    EXPECT_EQ(PlayerData::Gold(), 400);
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(SaveTest, WhicheverFileStepFailsTheNextStartHasTheLastGoodSave)
{
    AllowErrors();
    for (const bool startDamaged : {false, true})
    {
        for (const bool keepFailing : {false, true})
        {
            int step = 0;
            // Each round fails one step later, until a save succeeds and ends the loop. Both files
            // hold 1 beforehand, so a failed save must leave 1 behind, even when the main file was
            // damaged and only the backup was good.
            for (bool saved = false; !saved; ++step)
            {
                SaveGold(1);
                SaveGold(1);
                if (startDamaged)
                    Files::Write(File(), "junk");
                Restart();
                saved = SaveGoldFailingAt(2, step, keepFailing);
                Restart();
                ASSERT_EQ(PlayerData::Gold(), saved ? 2 : 1) << step << startDamaged << keepFailing;
            }
            // Guards against a loop that proves nothing: at least the steps 0 to 3 must have made
            // the save fail.
            EXPECT_GT(step, 4);
        }
    }
}

TEST_F(SaveTest, AKillBetweenTwoSavesOfOneFrameKeepsTheFirst)
{
    // The steps are counted of a save that, as the two below, finds a file and a backup.
    SaveGold(1);
    SaveGold(1);
    int stepsOfOneSave = 0;
    Files::SetFaultHook([&](std::string_view, const Files::Path&) { ++stepsOfOneSave; });
    SaveGold(1);
    Files::SetFaultHook({});

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        // The first save uses up the counted steps, so the kill lands on the first step of the
        // second, before it has touched a file.
        Files::SetFaultHook([&, step = 0](std::string_view, const Files::Path&) mutable {
            if (++step > stepsOfOneSave)
                std::raise(SIGKILL);
        });
        // Both saves run within one frame. Gold 2 can be on disk only if the first was written at
        // once and not put off or merged with the second.
        FrameLoop::On(FramePhase::BeforeUpdate).Add([] {
            SaveGold(2);
            SaveGold(3);
        });
        Step();
        // Reached only if the kill did not happen, and then the check of the status below fails.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "Killed before the second save's first step.";

    Restart();
    EXPECT_EQ(PlayerData::Gold(), 2);
}

TEST_F(SaveTest, AKillDuringALoopOfSavesLosesNoFinishedSave)
{
    constexpr int Kills = 40;
    constexpr int MaxDelayMicroseconds = 4000;
    // The fixed seed repeats the same delays in each run, though where in a save the kill lands
    // still depends on the scheduler.
    SeededRandom random(1);
    SaveGold(1000);
    for (int round = 0; round < Kills; ++round)
    {
        int finished = PlayerData::Gold();
        std::array<int, 2> reports{};
        ASSERT_EQ(pipe(reports.data()), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            SaveAndReportUntilKilled(reports[1]);

        // The parent must give up its writing end, or the reads after the kill would wait forever
        // instead of meeting the end of the pipe.
        close(reports[1]);
        // Waits for the first finished save, so the kill falls into a running loop and not into
        // the child's start.
        EXPECT_GT(read(reports[0], &finished, sizeof finished), 0);
        std::this_thread::sleep_for(std::chrono::microseconds(random.Next(MaxDelayMicroseconds)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // Empties the pipe, so that finished ends as the last number the child reported.
        while (read(reports[0], &finished, sizeof finished) > 0)
            continue;
        close(reports[0]);

        Restart();
        ASSERT_GE(PlayerData::Gold(), finished);
        // The child may die after a save but before its report. If the last report was 1012, the
        // file may hold 1012 or 1013, but nothing older or newer.
        ASSERT_LE(PlayerData::Gold(), finished + 1);
    }
}
} // namespace
} // namespace Pourwell
