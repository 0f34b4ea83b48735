/*
 * Reads and writes stored solutions as lines of text: a "board" line opens a board, and the "move"
 * lines after it belong to that board. ReadMove and LineOf must agree on the order of words, or
 * written text could not be read back.
 */
#include "authoring/solutions/stage_solution.h"

#include "authoring/source/source_line.h"

namespace Pourwell::Authoring
{
using namespace Core;

namespace
{
SolutionMove ReadMove(SourceLine& line)
{
    SolutionMove move{line.TakeNumber(), line.TakeCells()};
    // From (2,3) to (2,7) is straight; from (2,3) to (4,7) changes both and is refused.
    const auto isSlanted = [](CellPos from, CellPos to) { return from.x != to.x && from.y != to.y; };
    if (std::ranges::adjacent_find(move.Path, isSlanted) != move.Path.end())
        throw FormatError("each stretch of a move must follow a row or a column");
    // The push has to come before the wait, as LineOf writes them.
    if (line.Accept("push"))
        move.Push = line.Take<PortalWall>();
    move.ThenWait = line.Accept("wait");
    return move;
}

std::string LineOf(const SolutionMove& move)
{
    std::string line = Format("move {0}", move.ContainerId);
    for (const CellPos cell : move.Path)
        line += " " + CellWord(cell);
    if (move.Push)
        line += Format(" push {0}", *move.Push);
    return line + (move.ThenWait ? " wait\n" : "\n");
}
} // namespace

// A move before the first board is refused, so back() always has a board to add to.
StageSolution StageSolution::Parse(std::string_view text)
{
    StageSolution solution;
    SourceLine::ForEach(text, [&](SourceLine& line) {
        if (line.Accept("board"))
            solution.Boards.emplace_back();
        else if (!solution.Boards.empty() && line.Accept("move"))
            solution.Boards.back().push_back(ReadMove(line));
        else
            line.Refuse(solution.Boards.empty() ? "'board'" : "'move'");
    });
    return solution;
}

std::string StageSolution::ToText() const
{
    std::string text;
    for (const BoardSolution& board : Boards)
    {
        text += "board\n";
        for (const SolutionMove& move : board)
            text += LineOf(move);
    }
    return text;
}
} // namespace Pourwell::Authoring
