/*
 * Replays stored solutions at many uneven paces and reports the boards that are lost at some of
 * them. PlayAll loads the chosen stages one after another, lists a trial for each board and then
 * fills in the sweeps on several threads. RunPaces reads the trials when all are done, so its
 * lines follow the order of stages and boards and not the order in which threads finish. The
 * stages must be loaded before the parallel part, which only reads them.
 */
#include "tools/levels/pace_command.h"

#include "authoring/solutions/pace_sweep.h"
#include "base/format.h"
#include "base/strings.h"
#include "tools/levels/level_workshop.h"
#include "tools/levels/parallel.h"

#include <chrono>
#include <iostream>

namespace Pourwell::Authoring
{
using namespace Core;

namespace
{
/// One board of one stage, and how it went.
struct BoardTrial
{
    // The key under which PlayAll finds the level and its moves, so that trials need not carry
    // copies of them.
    StageName stage;
    int board = 0;
    PaceSweep sweep;
};

std::vector<StageName> ChosenStages(const PaceOptions& options)
{
    // Without names, all stages that have a source are played, whether or not a solution is
    // stored.
    if (options.stages.empty())
        return LevelWorkshop::StageNames();
    std::vector<StageName> named;
    std::ranges::transform(options.stages, std::back_inserter(named), StageName::Parse);
    return named;
}

/// A stage, and the moves stored for each of its boards.
struct SolvedStage
{
    LevelData level;
    StageSolution solution;
};

SolvedStage Load(const LevelWorkshop& workshop, StageName name)
{
    SolvedStage stage{workshop.Compile(name), {}};
    const Files::Path solution = LevelWorkshop::SourceFile(name.SolutionPath());
    if (Files::Exists(solution))
        stage.solution = StageSolution::Parse(Files::Read(solution));
    // Gives every board an entry, so that PlayAll can index by board. A missing solution file, or
    // one with too few boards, is filled up with empty move lists, and surplus entries are
    // dropped: one stored entry for three boards leaves boards 2 and 3 without moves.
    stage.solution.Boards.resize(stage.level.BoardCount());
    return stage;
}

std::vector<BoardTrial> PlayAll(const LevelWorkshop& workshop, const std::vector<StageName>& names,
                                const PaceOptions& options)
{
    std::map<StageName, SolvedStage> stages;
    std::vector<BoardTrial> trials;
    for (const StageName name : names)
    {
        // A stage named twice is stored once, but its boards are listed twice.
        const SolvedStage& stage = stages.try_emplace(name, Load(workshop, name)).first->second;
        for (int board = 0; board < stage.level.BoardCount(); ++board)
            trials.push_back({name, board, {}});
    }
    // The list of trials no longer grows, and each index writes to its own element, so no lock is
    // needed.
    RunInParallel(CountOf(trials), options.threads, [&](int index) {
        BoardTrial& trial = trials[index];
        // at() only looks up, whereas [] could insert and so change the map under the other
        // threads.
        const SolvedStage& stage = stages.at(trial.stage);
        trial.sweep = PaceSweep::Run(stage.level.ResolveBoard(trial.board), workshop.Shapes(),
                                     stage.solution.Boards[trial.board], options.runs);
    });
    return trials;
}

std::string Describe(const BoardTrial& trial)
{
    std::vector<std::string> ends;
    // Cleared runs are left out, so the line shows just what went wrong: 27 cleared runs and 3 of
    // another end give the 3 alone.
    for (const auto& [end, runs] : trial.sweep.RunsByEnd)
    {
        if (end != PlaythroughEnd::Cleared)
            ends.push_back(Format("{0} {1}", runs, end));
    }
    std::vector<std::string> seeds;
    std::ranges::transform(trial.sweep.SeedsLost, std::back_inserter(seeds),
                           [](int seed) { return Format("{0}", seed); });
    return Format("{0} board {1}: {2} (seeds {3})", trial.stage, trial.board + 1, Join(ends, ", "), Join(seeds, " "));
}
} // namespace

void RunPaces(const PaceOptions& options)
{
    const auto start = std::chrono::steady_clock::now();
    const LevelWorkshop workshop;
    const std::vector<BoardTrial> trials = PlayAll(workshop, ChosenStages(options), options);

    std::vector<std::string> lost;
    std::map<PlaythroughEnd, int> runsByEnd;
    for (const BoardTrial& trial : trials)
    {
        // Adds up the runs of all boards by how they ended: 28 cleared runs of one board and 30 of
        // another make 58.
        for (const auto& [end, runs] : trial.sweep.RunsByEnd)
            runsByEnd[end] += runs;
        // The seeds decide whether a board counts as lost, and its line is printed before the
        // totals.
        if (!trial.sweep.SeedsLost.empty())
        {
            lost.push_back(Describe(trial));
            std::cout << lost.back() << '\n';
        }
    }
    std::vector<std::string> totals;
    for (const auto& [end, runs] : runsByEnd)
        totals.push_back(Format("{0} {1}", runs, end));
    // The time includes loading the pictures and compiling the stages.
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    std::cout << Format("{0} boards at {1} paces: {2}; {3} boards lost at some pace; {4:F1} s\n", trials.size(),
                        options.runs, Join(totals, ", "), lost.size(), seconds.count());
    // Thrown after the summary is printed, so that the program ends with a failure code but the
    // results are still shown.
    if (!lost.empty())
        throw Error(Format("{0} boards were lost at some pace.", lost.size()));
}
} // namespace Pourwell::Authoring
