/*
 * Plays level documents and stage sources, writes a table of the results and can refit the score
 * thresholds to them. RunValidate expands the given paths into files, has Judge fill one verdict
 * for each on several threads and then gathers the verdicts on one thread in file order. Judge
 * turns an Error into a verdict, so an invalid document does not stop the others. The table is
 * written before calibration and the faults are thrown at the very end, so levels that fail still
 * leave their rows behind.
 */
#include "tools/levels/validate_command.h"

#include "authoring/scoring/auto_solve_calibration.h"
#include "authoring/scoring/validation_csv_writer.h"
#include "base/files.h"
#include "base/format.h"
#include "base/strings.h"
#include "levels/model/level_repository.h"
#include "tools/levels/level_workshop.h"
#include "tools/levels/parallel.h"

#include <chrono>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>

namespace Pourwell::Authoring
{
namespace
{
/// What became of one document.
struct Verdict
{
    /// One for each board that was played.
    std::vector<LevelValidationReport> reports;
    /// Empty when every board was cleared.
    std::string fault;
};

// RunValidate creates the workshop by this test and ReadLevel uses the workshop by the same test.
// They must agree, or ReadLevel would follow a null pointer.
bool IsStageSource(const Files::Path& file)
{
    return file.extension() == ".txt";
}

/// Of a stage's source, named as a shipped stage is.
std::optional<StageName> StageNameOf(const Files::Path& file)
{
    // A text file whose name is not a stage name gives nothing instead of an error, so a folder
    // may hold other notes.
    if (!IsStageSource(file))
        return std::nullopt;
    try
    {
        return StageName::Parse(file.stem().string());
    }
    catch (const FormatError&)
    {
        return std::nullopt;
    }
}

/// As its file is named, or 0.
int LevelIndexOf(const Files::Path& document)
{
    // Serves the report of a document that could not be read or played, where the file name is all
    // there is to go by: 7.json gives 7 and draft.json gives 0.
    if (const std::optional<StageName> name = StageNameOf(document))
        return name->Index;
    return ParseInt(document.stem().string()).value_or(0);
}

/// A folder's level documents, named by their number, or else its stage sources.
std::vector<Files::Path> DocumentsIn(const Files::Path& folder)
{
    // Sorting by number puts 2 before 10, which sorting by name would not. A multimap keeps both
    // files if two names read as the same number.
    std::multimap<int, Files::Path> byNumber;
    std::map<StageName, Files::Path> sources;
    for (const Files::Path& file : Files::List(folder))
    {
        // A numbered file that is not JSON falls through to the second test, so 12.txt can still
        // count as a source.
        if (const auto number = ParseInt(file.stem().string()); number && file.extension() == ".json")
            byNumber.emplace(*number, file);
        else if (const std::optional<StageName> name = StageNameOf(file))
            sources.emplace(*name, file);
    }
    std::vector<Files::Path> documents;
    for (const auto& [number, file] : byNumber)
        documents.push_back(file);
    // One numbered document is enough to leave out all the sources of the folder.
    if (documents.empty())
    {
        for (const auto& [name, file] : sources)
            documents.push_back(file);
    }
    // Without this, a mistyped folder could pass as a run in which nothing failed.
    if (documents.empty())
        throw ArgumentError(Format("{0} holds neither level documents nor stage sources.", folder.string()));
    return documents;
}

std::vector<Files::Path> FindDocuments(const std::vector<std::string>& paths)
{
    std::vector<Files::Path> documents;
    for (const std::string& path : paths)
    {
        // A file given directly is taken whatever its name. It is first read in Judge.
        if (Files::IsFolder(path))
            std::ranges::copy(DocumentsIn(path), std::back_inserter(documents));
        else
            documents.emplace_back(path);
    }
    return documents;
}

constexpr int SettingsIndent = 4;

Files::Path SettingsFile(const std::string& file)
{
    return file.empty() ? LevelWorkshop::SourceFile("levels/AutoSolveCalibration.json") : Files::Path(file);
}

AutoSolveCalibrationSO LoadSettings(const Files::Path& file)
{
    return FromJsonText<AutoSolveCalibrationSO>(Files::Read(file));
}

/// Moves the thresholds to where they mislabel the fewest cleared boards, and stores them in the settings file.
void Calibrate(const std::vector<LevelValidationReport>& reports, const Files::Path& file)
{
    std::vector<DifficultySample> samples;
    for (const LevelValidationReport& report : reports)
    {
        // A board without an authored label gives nothing to fit against, and one that was not
        // cleared is left out as well.
        if (report.Outcome == ReplayOutcome::Cleared && report.HasAuthoredLabel)
            samples.push_back({report.Score, report.AuthoredLabel});
    }
    AutoSolveCalibrationSO settings = LoadSettings(file);
    // A copy taken before the change, since it both feeds the fit and appears in the message as
    // the old values.
    const DifficultyThresholds before = settings.Thresholds();
    settings.ApplyThresholds(DifficultyCalibrator::Fit(samples, before));
    // The whole settings object is written back, not just the thresholds, so the file is replaced
    // in full.
    Files::Write(file, ToJsonText(settings, {.indent = SettingsIndent}) + "\n");
    std::cerr << Format("Hard from {0:F2} to {1:F2}, VeryHard from {2:F2} to {3:F2}, fitted to {4} boards\n",
                        before.NormalToHard, settings.Thresholds().NormalToHard, before.HardToVeryHard,
                        settings.Thresholds().HardToVeryHard, samples.size());
}

/// The boards of a deep stage share one timer: each gets the whole seconds that those before it have left.
Verdict PlayBoards(const Core::LevelData& level, const LevelAutoValidator& validator)
{
    Verdict verdict;
    int secondsLeft = level.TimeLimit;
    // Stops after the first board that fails, so the reports reach up to and including that board,
    // and later boards get no row.
    for (int index = 0; index < level.BoardCount() && verdict.fault.empty(); ++index)
    {
        Core::LevelData board = level.ResolveBoard(index);
        // ResolveBoard's result is held in a local copy, so the changed limit does not touch the
        // level.
        board.TimeLimit = secondsLeft;
        const LevelValidationReport& report = verdict.reports.emplace_back(validator.Validate(board, true));
        // With 120 seconds left, a bonus of 10 and 45.2 seconds played, the next board gets 120 +
        // 10 - 46 = 84. Played time is rounded up, and the result is kept at 1 or more so that the
        // next board always has a positive limit.
        secondsLeft = std::max(secondsLeft + board.TimeBlockBonusTotal() - CeilToInt(report.ElapsedSeconds), 1);
        if (report.Outcome != ReplayOutcome::Cleared)
            verdict.fault = Format("board {0} is not cleared: {1} ({2})", index + 1, report.Outcome, report.Detail);
    }
    return verdict;
}

/// A stage's source is compiled as the build compiles it; any other file is read as a level document.
Core::LevelData ReadLevel(const Files::Path& document, const Core::LevelRepository& repository,
                          const LevelWorkshop* workshop)
{
    const std::string text = Files::Read(document);
    // Other files leave before the workshop is used, so it may be null for them.
    if (!IsStageSource(document))
        return repository.Parse(text, document.filename().string());
    // Here a bad name throws, unlike in StageNameOf, because a file given directly should be
    // reported and not passed over.
    const StageName name = StageName::Parse(document.stem().string());
    return workshop->Compiler().Compile(name.Index, text);
}

Verdict Judge(const Files::Path& document, const Core::LevelRepository& repository, const LevelWorkshop* workshop,
              const LevelAutoValidator& validator)
{
    try
    {
        return PlayBoards(ReadLevel(document, repository, workshop), validator);
    }
    catch (const Error& error)
    {
        // The progress line reads the last report of a verdict, so an invalid document needs one
        // too. It also gives the document a row in the table.
        const LevelValidationReport report{
            .LevelIndex = LevelIndexOf(document), .Outcome = ReplayOutcome::Error, .Detail = error.what()};
        return {{report}, Format("invalid: {0}", error)};
    }
}

void WriteReport(const std::vector<LevelValidationReport>& reports, const std::string& file)
{
    std::ostringstream table;
    // With a file name the table is built in memory and written in one go, otherwise it goes
    // straight to the standard output.
    ValidationCsvWriter::Write(reports, file.empty() ? std::cout : table);
    if (!file.empty())
        Files::Write(file, table.str());
}

void PrintMeanScores(const std::vector<LevelValidationReport>& reports)
{
    for (const StageDifficulty label : EnumValues<StageDifficulty>())
    {
        double sum = 0.0;
        int count = 0;
        for (const LevelValidationReport& report : reports)
        {
            if (report.Outcome != ReplayOutcome::Cleared || report.AuthoredLabel != label)
                continue;
            sum += report.Score;
            ++count;
        }
        // A label without cleared boards prints no line, which also avoids dividing by zero.
        if (count > 0)
            std::cerr << Format("{0}: mean score {1:F1} over {2} cleared boards\n", label, sum / count, count);
    }
}
} // namespace

void RunValidate(const ValidateOptions& options)
{
    const auto start = std::chrono::steady_clock::now();
    const std::vector<Files::Path> documents = FindDocuments(options.paths);
    // The repository reads only the catalog by itself.
    const Core::LevelRepository repository(
        [](const std::string&) { return Files::Read(LevelWorkshop::SourceFile("levels/ShapeCatalog.json")); });
    // Kept for the end, so that calibration writes to the same file that the validator's settings
    // came from.
    const Files::Path settings = SettingsFile(options.settings);
    // Loaded before any calibration, so the reports of this run are made with the old thresholds.
    const LevelAutoValidator validator(repository.Shapes(), LoadSettings(settings).ToSettings());
    // Reading the pictures that sources name takes a while, so only for sources.
    std::optional<LevelWorkshop> workshop;
    // Must happen before the threads start, as they share this one workshop.
    if (std::ranges::any_of(documents, IsStageSource))
        workshop.emplace();

    // Sized up front, so each thread writes to its own element without a lock.
    std::vector<Verdict> verdicts(documents.size());
    std::mutex progressMutex;
    int done = 0;
    RunInParallel(CountOf(documents), options.threads, [&](int index) {
        verdicts[index] = Judge(documents[index], repository, workshop ? &*workshop : nullptr, validator);
        // Judging stays outside the lock and runs in parallel. The lock covers both the count and
        // the printing, so the numbers appear in rising order.
        const std::scoped_lock lock(progressMutex);
        std::cerr << Format("[{0}/{1}] {2}: {3}\n", ++done, documents.size(), documents[index].string(),
                            verdicts[index].reports.back().Outcome);
    });

    std::vector<LevelValidationReport> reports;
    std::vector<std::string> faults;
    // Going by index keeps the rows in the order of the documents, whichever thread finished
    // first.
    for (int index = 0; index < CountOf(documents); ++index)
    {
        std::ranges::copy(verdicts[index].reports, std::back_inserter(reports));
        // A document adds at most one fault however many boards it has, so the summary can
        // subtract faults from documents: 10 documents with 2 faults give 8 cleared.
        if (!verdicts[index].fault.empty())
            faults.push_back(documents[index].string() + ": " + verdicts[index].fault);
    }
    WriteReport(reports, options.csv);
    PrintMeanScores(reports);
    // Follows the report and the means, which therefore do not depend on the new thresholds.
    if (options.calibrate)
        Calibrate(reports, settings);
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    std::cerr << Format("{0} of {1} levels cleared in {2:F1} s\n", documents.size() - faults.size(), documents.size(),
                        seconds.count());
    if (!faults.empty())
        throw Error(Join(faults, "\n"));
}
} // namespace Pourwell::Authoring
