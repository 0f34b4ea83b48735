/*
 * Finds boards for stages from their recipes, or plays stages whose sources exist, and writes the
 * results as asset files. Both commands pick their stages and hand one function to WorkOnEach,
 * which prints the text it returns for a stage or counts its Error as a failure. Generate writes a
 * source together with its solution, while Solve compiles a source and writes just the solution.
 * The workshop is built once per command and shared by the worker threads through const
 * references. A stage's files are written after its checks have passed, so a failed check leaves
 * earlier files as they were.
 */
#include "tools/levels/generate_command.h"

#include "authoring/generator/stage_generator.h"
#include "authoring/solutions/playthrough.h"
#include "base/format.h"
#include "tools/levels/level_workshop.h"
#include "tools/levels/parallel.h"

#include <atomic>
#include <iostream>

namespace Pourwell::Authoring
{
using namespace Core;

namespace
{
// The file that pathOfResult names decides whether a stage is still missing. Stages given by name
// skip that test, so naming a finished stage does it again.
std::vector<StageName> ChosenStages(const StageOptions& options, std::vector<StageName> all,
                                    std::string (StageName::*pathOfResult)() const)
{
    if (options.stages.empty())
    {
        // The test looks in the checkout's assets and not in options.output, so a stage written to
        // another folder still counts as missing on the next run.
        std::erase_if(all,
                      [&](StageName name) { return Files::Exists(LevelWorkshop::SourceFile((name.*pathOfResult)())); });
        return all;
    }
    std::vector<StageName> named;
    std::ranges::transform(options.stages, std::back_inserter(named), StageName::Parse);
    return named;
}

/// Prints what the work says of each stage. A stage that fails does not stop the others.
void WorkOnEach(const std::vector<StageName>& names, int threads, const std::function<std::string(StageName)>& work)
{
    // Atomic because the lambda below runs on several threads at once.
    std::atomic<int> failures = 0;
    RunInParallel(CountOf(names), threads, [&](int index) {
        try
        {
            // The line is built whole and sent in one insertion, not in pieces between which
            // another thread could print.
            std::cout << Format("{0}: {1}\n", names[index], work(names[index])) << std::flush;
        }
        catch (const Error& error)
        {
            // The error must not leave the lambda, since RunInParallel would then drop the stages
            // not yet begun.
            ++failures;
            std::cerr << Format("{0}: FAILED: {1}\n", names[index], error);
        }
    });
    // RunInParallel has returned by now, so the count is final.
    if (failures > 0)
        throw Error(Format("{0} of {1} stages failed.", failures.load(), names.size()));
}

/// Under the checkout's assets, or under the folder given.
void WriteAsset(const std::string& folder, std::string_view path, std::string_view text)
{
    // The path inside the assets is kept below the given folder, and its folders are made first
    // because that folder may still be empty.
    const Files::Path file = folder.empty() ? LevelWorkshop::SourceFile(path) : Files::Path(folder) / path;
    Files::CreateFolders(file.parent_path());
    Files::Write(file, text);
}

std::string Generate(const LevelWorkshop& workshop, const RecipeBook& recipes, StageName name,
                     const std::string& folder)
{
    // A stage named on the command line need not have a recipe.
    if (!recipes.contains(name))
        throw Error("there is no recipe for it");
    const std::optional<GeneratedStage> stage = GenerateStage(workshop.Compiler(), name, recipes.at(name));
    if (!stage)
        throw Error("no board fits the recipe; try another variation, layout or picture");
    WriteAsset(folder, name.SourcePath(), stage->Source);
    WriteAsset(folder, name.SolutionPath(), stage->Solution.ToText());
    return Format("found after playing {0} boards", stage->BoardsPlayed);
}

std::string Solve(const LevelWorkshop& workshop, StageName name)
{
    const LevelData level = workshop.Compile(name);
    StageSolution solution;
    float seconds = 0.0f;
    std::string summary;
    // Moves are stored in board order, so an entry's index is its board's index. One board that is
    // not cleared gives up the whole stage, and no partial solution is written.
    for (int board = 0; board < level.BoardCount(); ++board)
    {
        const Playthrough play = Playthrough::Run(level.ResolveBoard(board), workshop.Shapes());
        if (!play.IsCleared)
            throw Error(Format("board {0} was not cleared after {1} moves", board + 1, play.Moves.size()));
        solution.Boards.push_back(play.Moves);
        // Summed over the boards, because the time limit covers the stage as a whole.
        seconds += play.Seconds;
        summary += Format("{0} moves ({1} make way), ", play.Moves.size(), play.MovesThatMakeWay());
    }
    summary += Format("{0:F1} s of {1}", seconds, level.TimeLimit);
    // If the share were 0.5, a limit of 120 would allow 60 seconds: exactly 60 passes and 61
    // fails.
    if (seconds > static_cast<float>(level.TimeLimit) * AllowedTimeShare(level.Difficulty))
        throw Error("the time limit is too short for " + summary);
    // An empty folder means the checkout's assets. RunSolve does not pass options.output on.
    WriteAsset({}, name.SolutionPath(), solution.ToText());
    return summary;
}
} // namespace

void RunGenerate(const StageOptions& options)
{
    const LevelWorkshop workshop;
    const RecipeBook recipes = ReadRecipes(Files::Read(LevelWorkshop::SourceFile("levels/recipes.txt")),
                                           Files::Read(LevelWorkshop::SourceFile("levels/layouts.txt")));
    // The candidates are the stages that have a recipe, since a stage yet to be generated has no
    // source file to be listed by.
    std::vector<StageName> all;
    for (const auto& [name, boards] : recipes)
        all.push_back(name);
    WorkOnEach(ChosenStages(options, all, &StageName::SourcePath), options.threads,
               [&](StageName name) { return Generate(workshop, recipes, name, options.output); });
}

void RunSolve(const StageOptions& options)
{
    const LevelWorkshop workshop;
    WorkOnEach(ChosenStages(options, LevelWorkshop::StageNames(), &StageName::SolutionPath), options.threads,
               [&](StageName name) { return Solve(workshop, name); });
}
} // namespace Pourwell::Authoring
