/*
 * Exercises a downloadable level package from zip bytes to the levels it serves. A refresh
 * downloads the archive, checks its entries and limits, and swaps it in for the installed folder,
 * so a failure has to leave the earlier package usable. Most tests go through the fixture's
 * Refresh with a ready-made archive and then revalidate the installed folder. The rest cover the
 * HTTP route, cancellation, start-up without a package and the choice of the next level.
 */
#include "base/files.h"
#include "base/scope_exit.h"
#include "base/strings.h"
#include "base/zip.h"
#include "engine/net/http.h"
#include "levels/sources/level_text_source.h"
#include "levels/sources/stage_ab_manifest.h"
#include "levels/sources/test_stage_bootstrap.h"
#include "levels/sources/test_stage_package_repository.h"
#include "levels/sources/test_stage_tables.h"
#include "support/engine/engine_test.h"
#include "support/puzzle/level_faults.h"
#include "support/puzzle/sample_levels.h"

#include <gmock/gmock.h>

namespace Pourwell::Core
{
namespace
{
using testing::ElementsAre;

class TestStagePackageTest : public EngineTest
{
protected:
    // The hook is global and may hold references to a test's locals, so it is cleared even when an
    // assertion ends the test early.
    ~TestStagePackageTest() override { Files::SetFaultHook({}); }

    // The time limit marks the variant: 60 for a root level and 30 for one in a folder, so a test
    // can tell which was loaded.
    static ZipFile Level(int index, const std::string& folder = "")
    {
        return {Format("{0}{1}.json", folder, index), TinyLevel(index).TimeLimit(folder.empty() ? 60 : 30).Text()};
    }

    // The task is complete before the refresh starts, and the lambda holds its own copy of the
    // archive.
    TestStageRefreshResult Refresh(const Bytes& archive,
                                   TestStagePackageLimits limits = TestStagePackageLimits::Conservative())
    {
        const auto download = [archive](std::stop_token) { return Task<Bytes>::Completed(archive); };
        return Await(
            TestStagePackageRepository(DataFolder(), download, LevelRepository(LevelTextSource::ReadBuiltin), limits)
                .RefreshAsync({}));
    }

    // Validates the folder again from disk, so a half-written package cannot pass for an installed
    // one.
    std::vector<int> InstalledLevels() const
    {
        const auto folder = DataFolder() / TestStagePackageRepository::SavePath;
        return TestStagePackage::ValidateDirectory(folder, LevelRepository(LevelTextSource::ReadBuiltin)).Indices();
    }

    // Subtracts the package itself, so 0 means no staging or backup folder was left behind. It is
    // meaningful only while a package is installed.
    auto FoldersBesideThePackage() const
    {
        return std::distance(std::filesystem::directory_iterator(DataFolder() / "Data"), {}) - 1;
    }
};

TEST_F(TestStagePackageTest, ADownloadedPackageServesTheTestSource)
{
    // The odd names are deliberate: an upper-case extension, a backslash as separator and a
    // __MACOSX entry that has to be skipped.
    const Bytes archive = WriteZip({Level(1),
                                    {"3.JSON", Level(3).content},
                                    Level(3, "AB\\"),
                                    {"__MACOSX/1.json", "junk"},
                                    {"StageAB.json", StageAbManifest::Serialize({3})},
                                    {"arena_2.CSV", "table"}});
    Http::SetTransport([&](HttpRequest request, std::stop_token) {
        EXPECT_THAT(request.url, testing::EndsWith("Kettleby/TestStage.zip"));
        return Task<HttpResponse>::Completed(HttpResponse::Answer(200, std::string(AsText(archive))));
    });
    ASSERT_EQ(Await(TestStagePackageRepository().RefreshAsync({})).Message, "");
    EXPECT_EQ(TestStagePackageRepository().ReadArenaTable(), "table");

    StageSourceModeRepository().EnterTest(17);
    // The test mode is stored, so it must still hold after a restart.
    RestartEngine();
    EXPECT_EQ(LevelRepository(LevelTextSource().Reader()).Load(3).TimeLimit, 60);
    StageAbSession::Shared().SetOverride(StageAbOverrideMode::ForceB);
    EXPECT_EQ(LevelRepository(LevelTextSource().Reader()).Load(3).TimeLimit, 30);
    // In test mode a level that the package lacks is an error.
    EXPECT_EQ(FaultOf([] { LevelTextSource().Read("LevelData/2"); }), "Test level not found: 2");
}

TEST_F(TestStagePackageTest, ABadPackageIsRefusedAndTheInstalledOneStays)
{
    ASSERT_TRUE(Refresh(WriteZip({Level(1), Level(4)})).Succeeded);
    // Several rows have no 1.json but report another fault, so names and tables are checked before
    // the missing level is. AB levels and StageAB.json have to agree in both directions.
    const std::vector<std::pair<std::vector<ZipFile>, std::string>> cases{
        {{Level(1, "../")}, "package entry escapes staging: ../1.json"},
        {{Level(2)}, "package must contain 1.json."},
        {{Level(1, "AB/x/")}, "package contains a nested payload: AB/x/1.json"},
        {{Level(1, "0")}, "package has an invalid level filename: 01.json"},
        {{{"1.txt", ""}}, "package contains unexpected file: 1.txt"},
        {{{"dedozavap50.csv", ""}}, "package must name it DedOzavaP50.csv: dedozavap50.csv"},
        {{{"DedOzavaP50.csv", "1,C,5"}}, "DedOzavaP50.csv: [DedOzava] p50 table skipped 1 invalid row(s)"},
        {{{"arena1.csv", ""}, {"Arena_b.csv", ""}},
         "package contains more than one arena table: arena1.csv, Arena_b.csv"},
        {{{"1.json", Level(2).content}}, "file 1.json contains level index 2."},
        {{Level(1), Level(2, "AB/")}, "B level 2 has no matching root A level."},
        {{Level(1), Level(1, "AB/")}, "package has B levels but no StageAB.json."},
        {{Level(1), {"StageAB.json", StageAbManifest::Serialize({1})}}, "StageAB.json does not match the AB folder."}};
    for (const auto& [files, message] : cases)
    {
        EXPECT_EQ(Refresh(WriteZip(files)).Message, "Test-stage " + message);
        EXPECT_THAT(InstalledLevels(), ElementsAre(1, 4));
        // A refused archive must also take its staging folder with it.
        EXPECT_EQ(FoldersBesideThePackage(), 0);
    }
}

TEST_F(TestStagePackageTest, ATableHandedOverIsCheckedInstalledUnderItsNameAndTakenOutAgain)
{
    TestStageTables::Add({.description = "notes table",
                          .isTable = [](std::string_view name) { return EqualsIgnoreCase(name, "notes.txt"); },
                          .installedName = "Notes.txt",
                          .problems =
                              [](std::string_view text) {
                                  return text.empty() ? std::vector<std::string>{"no notes"}
                                                      : std::vector<std::string>{};
                              }});
    // The registry outlives the test, so the table is removed here too in case an assertion
    // returns before the call below.
    const ScopeExit remove([] { TestStageTables::Remove("Notes.txt"); });

    EXPECT_EQ(Refresh(WriteZip({Level(1), {"NOTES.TXT", ""}})).Message, "Test-stage NOTES.TXT: no notes");
    ASSERT_TRUE(Refresh(WriteZip({Level(1), {"NOTES.TXT", "hello"}})).Succeeded);
    // The file was packed as NOTES.TXT and is found under the name the table registered.
    EXPECT_EQ(TestStagePackageRepository().ReadRootFile("Notes.txt"), "hello");
    EXPECT_THAT(InstalledLevels(), ElementsAre(1));

    TestStageTables::Remove("Notes.txt");
    EXPECT_EQ(Refresh(WriteZip({Level(1), {"NOTES.TXT", "hello"}})).Message,
              "Test-stage package contains unexpected file: NOTES.TXT");
}

TEST_F(TestStagePackageTest, TheLimitsHoldForTheBytesReallyInflated)
{
    // The uncompressed size stands 22 bytes into a local header and 24 into a central one.
    std::string archive(AsText(WriteZip({{"1.json", std::string(5000, ' ')}})));
    // The length is passed because the bytes contain zeros, which would otherwise end the string
    // after one byte. Stored lowest byte first, they read as 10.
    const std::string tenBytes("\x0a\0\0\0", 4);
    archive.replace(archive.find("PK\x03\x04") + 22, tenBytes.size(), tenBytes);
    archive.replace(archive.find("PK\x01\x02") + 24, tenBytes.size(), tenBytes);

    // The limits are entry count, bytes per entry and total bytes. The declared 10 bytes would
    // pass, but the real 5000 exceed 1000. The next call raises the entry limit to 9000, so the
    // total of 1000 is what stops it.
    EXPECT_EQ(Refresh(ToBytes(archive), {9, 1000, 9000}).Message,
              "Test-stage entry 1.json exceeds the uncompressed size limit.");
    EXPECT_EQ(Refresh(ToBytes(archive), {9, 9000, 1000}).Message,
              "Test-stage package exceeds the total uncompressed size limit.");
    EXPECT_EQ(Refresh(WriteZip({Level(1), Level(2)}), {1, MaxInt, MaxInt}).Message,
              "Test-stage package exceeds 1 payload entries.");
}

TEST_F(TestStagePackageTest, WhicheverFileStepFailsOnePackageIsLeftWhole)
{
    bool reachedFailingStep = true;
    for (int failingStep = 0; reachedFailingStep; ++failingStep)
    {
        // Puts the one-level package back, so that each pass starts from the same state.
        ASSERT_TRUE(Refresh(WriteZip({Level(1)})).Succeeded);
        int step = 0;
        Files::SetFaultHook([&](std::string_view name, const Files::Path&) {
            // Reads are not counted. The counter moves past the failing step, so one operation
            // fails and later clean-up can still work.
            if (name != "read" && step++ == failingStep)
                throw IoError("disk full");
        });
        const bool succeeded = Refresh(WriteZip({Level(1), Level(2)})).Succeeded;
        // Cleared before the folder is inspected, and before step goes out of scope.
        Files::SetFaultHook({});
        // The loop ends with the first pass that has fewer steps than failingStep asks for. If a
        // refresh made 5 operations, the pass with failingStep 5 would run without a fault and be
        // the last.
        reachedFailingStep = step > failingStep;
        // A late failure may still count as success. Either way the folder holds one complete
        // package: two levels if the refresh succeeded, one if not.
        EXPECT_EQ(InstalledLevels().size(), succeeded ? 2u : 1u) << failingStep;
    }
}

TEST_F(TestStagePackageTest, ACancelledDownloadInstallsNothing)
{
    const CompletionSource<Bytes> download;
    std::stop_source cancel;
    // The repository is a temporary that is gone before the download ends, so the pending refresh
    // cannot rely on it.
    const auto refresh = TestStagePackageRepository(
                             DataFolder(), [&](std::stop_token) { return download.GetTask(); },
                             LevelRepository(LevelTextSource::ReadBuiltin))
                             .RefreshAsync(cancel.get_token());
    cancel.request_stop();
    // The archive is valid and arrives after the cancel request, so the token is the one thing
    // that can stop the installation.
    download.TrySetResult(WriteZip({Level(1)}));
    EXPECT_THROW(Await(refresh), CancelledError);
    EXPECT_FALSE(Files::Exists(DataFolder() / TestStagePackageRepository::SavePath));
}

TEST_F(TestStagePackageTest, StartUpWithoutAPackageReturnsToProduction)
{
    StageSourceModeRepository mode;
    mode.EnterTest(17);
    const TestStagePackageRepository packages;
    EXPECT_EQ(Await(TestStageBootstrap(mode, packages).PrepareAsync()).Message,
              "Cached test-stage package validation failed: Test-stage cache does not exist.. Returned to production.");
    // Read through new repositories to show that the return to production was stored, along with
    // level 17.
    EXPECT_EQ(StageSourceModeRepository().Source(), StageSourceKind::Production);
    EXPECT_EQ(StageSourceModeRepository().ProductionLevel(), 17);
}

TEST(TestStageIndexPolicy, GoesRoundThePackage)
{
    // The indices come unsorted on purpose. An index the package lacks, 5, leads to level 1, while
    // 3 is kept. After a clear the next higher level follows, so 2 leads to 3, and 4 wraps round
    // to 1.
    EXPECT_EQ(TestStageIndexPolicy::SelectForSession(5, {4, 3, 1}), 1);
    EXPECT_EQ(TestStageIndexPolicy::SelectForSession(3, {4, 3, 1}), 3);
    EXPECT_EQ(TestStageIndexPolicy::SelectAfterClear(2, {4, 3, 1}), 3);
    EXPECT_EQ(TestStageIndexPolicy::SelectAfterClear(4, {4, 3, 1}), 1);
}
} // namespace
} // namespace Pourwell::Core
