/*
 * Runs the validate command on folders of levels written for each test, then checks the error it
 * throws and the CSV report it leaves. The report is read after the throw, so it has to be written
 * even when levels fail. The calibration test runs the command three times over one settings file,
 * which is all that carries the learned thresholds from one run to the next.
 */
#include "tools/levels/validate_command.h"

#include "authoring/scoring/auto_solve_calibration.h"
#include "base/files.h"
#include "base/scope_exit.h"
#include "base/strings.h"
#include "base/uuid.h"
#include "levels/model/level_json.h"
#include "support/puzzle/sample_levels.h"
#include "tools/levels/level_workshop.h"

#include <gmock/gmock.h>

namespace Pourwell::Authoring
{
namespace
{
using namespace Core;
using namespace testing;

TEST(ValidateCommand, ReportsEveryBoardAndNamesTheLevelsThatFail)
{
    // A fresh name per test keeps runs apart, and the scope exit removes the folder even when an
    // assertion ends the test early.
    const Files::Path folder = Files::Path(TempDir()) / NewUuid();
    Files::CreateFolders(folder);
    const ScopeExit cleanUp([&folder] { Files::Remove(folder); });
    LevelData deep{.SchemaVersion = LevelData::SupportedSchemaVersion, .Index = 10, .TimeLimit = 60};
    // Two copies of the same small board, played under one limit of 60 seconds.
    deep.Boards.assign(2, {TinyLevel(10).Build()});
    Files::Write(folder / "10.json", LevelJson::Write(deep).Dump());
    Files::Write(folder / "2.json", "{");
    Files::Write(folder / "3.json", TinyLevel(3).Block(ColorType::Red, "O2", {2, 0}).TimeLimit(1).Text());
    // Not a level: the exact list of rows below leaves no room for one about it.
    Files::Write(folder / "ShapeCatalog.json", "[]");
    const std::string csv = (folder / "report.csv").string();

    EXPECT_THAT(
        [&] { RunValidate({.paths = {folder.string()}, .csv = csv, .threads = 2}); },
        ThrowsMessage<Error>(AllOf(HasSubstr("2.json: invalid"), HasSubstr("3.json: board 1 is not cleared: Timeout"),
                                   Not(HasSubstr("10.json")))));

    // Rows are ordered by number, so 10 comes after 3. The second board of level 10 gets only the
    // time the first one left, hence a limit in the fifties: 4 seconds spent would leave 56. A
    // level that cannot be read has an empty difficulty.
    EXPECT_THAT(SplitLines(Trim(Files::Read(csv))),
                ElementsAre(StartsWith("level,"), StartsWith("2,,Error,"), StartsWith("3,Normal,Timeout,"),
                            ContainsRegex("^10,Normal,Cleared,[0-9.]+,60,"),
                            ContainsRegex("^10,Normal,Cleared,[0-9.]+,5.,")));
    EXPECT_NO_THROW(RunValidate({.paths = {(folder / "10.json").string()}, .csv = csv}));
}

// A stage's source is compiled as the build compiles it, and a fault of its text is told in the source's own terms.
TEST(ValidateCommand, CompilesStageSourcesFirst)
{
    const Files::Path folder = Files::Path(TempDir()) / NewUuid();
    Files::CreateFolders(folder);
    const ScopeExit cleanUp([&folder] { Files::Remove(folder); });
    Files::Write(folder / "1.txt", Files::Read(LevelWorkshop::SourceFile("levels/stages/1.txt")));
    // Plaid is no color, so this source cannot be compiled. The message has to name the word and
    // the .txt file, with no mention of JSON.
    Files::Write(folder / "2b.txt", "board Normal 60\n| a .\nblock a Plaid\n");
    Files::Write(folder / "notes.txt", "Not a stage.");
    const std::string csv = (folder / "report.csv").string();

    EXPECT_THAT([&] { RunValidate({.paths = {folder.string()}, .csv = csv}); },
                ThrowsMessage<Error>(AllOf(HasSubstr("2b.txt: invalid"), HasSubstr("Plaid"), Not(HasSubstr("JSON")),
                                           Not(HasSubstr("1.txt")), Not(HasSubstr("notes")))));
    EXPECT_THAT(SplitLines(Trim(Files::Read(csv))),
                ElementsAre(StartsWith("level,"), StartsWith("1,Normal,Cleared,"), StartsWith("2,,Error,")));
    EXPECT_NO_THROW(RunValidate({.paths = {(folder / "1.txt").string()}, .csv = csv}));
}

// The same board under two labels, the harder one with less time, which its score shows.
TEST(ValidateCommand, CalibrationStoresThresholdsThatTellTheLevelsApart)
{
    const Files::Path folder = Files::Path(TempDir()) / NewUuid();
    Files::CreateFolders(folder);
    const ScopeExit cleanUp([&folder] { Files::Remove(folder); });
    LevelData hard = TinyLevel(4).TimeLimit(20).Build();
    hard.Difficulty = StageDifficulty::Hard;
    Files::Write(folder / "4.json", LevelJson::Write(hard).Dump());
    Files::Write(folder / "5.json", TinyLevel(5).TimeLimit(600).Text());
    const std::string settings = (folder / "settings.json").string();
    Files::Write(settings, R"({"randomRollouts": 20})");
    const std::string csv = (folder / "report.csv").string();
    const ValidateOptions options{.paths = {folder.string()}, .csv = csv, .settings = settings};
    const auto predictions = [&] {
        std::vector<std::string> labels;
        // Column 13, counted from 0, holds the predicted difficulty. The header row is kept, so
        // each list starts with "predicted".
        for (const std::string& row : SplitLines(Trim(Files::Read(csv))))
            labels.push_back(Split(row, ',').at(13));
        return labels;
    };

    RunValidate(options);
    // Before calibration the hard level is still taken for Normal, which gives the calibration
    // something to correct.
    EXPECT_THAT(predictions(), ElementsAre("predicted", "Normal", "Normal"));

    ValidateOptions calibration = options;
    calibration.calibrate = true;
    RunValidate(calibration);
    // The calibrating run writes its thresholds back into the settings file. The rollouts set
    // above must survive that, so the 20 is checked as well.
    const AutoSolveCalibrationSO stored = FromJsonText<AutoSolveCalibrationSO>(Files::Read(settings));
    EXPECT_LT(stored.Thresholds().NormalToHard, 40.0f);
    EXPECT_EQ(stored.Thresholds().HardToVeryHard, 70.0f);
    EXPECT_EQ(stored.ToSettings().RandomRollouts, 20);

    // Same options as the first run, so only the stored thresholds can turn level 4 from Normal to
    // Hard.
    RunValidate(options);
    EXPECT_THAT(predictions(), ElementsAre("predicted", "Hard", "Normal"));
}
} // namespace
} // namespace Pourwell::Authoring
