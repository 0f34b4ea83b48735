/*
 * Plays small drawn boards to their end and checks how they ended, which moves were kept and how
 * long they took. A board is compiled from text and run together with stored moves and options; an
 * empty store leaves the run to find its own moves, and moves found in one run can be fed back as
 * text into another. Seeds and pace settings then vary the timing, and a sweep counts the endings
 * over several seeds.
 */
#include "authoring/solutions/playthrough.h"

#include "authoring/solutions/pace_sweep.h"
#include "base/errors.h"
#include "support/puzzle/level_sources.h"

#include <gtest/gtest.h>

#include <set>

namespace Pourwell::Authoring
{
namespace
{
using namespace Core;

/// Blue stands in the way of red, whose diru lies lowest.
const std::string Blocked = R"(board Normal 60
| # 1 1 #
| # 1 1 #
| . b b .
| . . . .
| # a a #
frame 1 flag
block a Red
)";

// The stored moves come without their header, since "board" is put in front of them here, and only
// the first board of the parsed solution is used.
Playthrough Play(const std::string& source, const std::string& stored = "", PlaythroughOptions options = {})
{
    return Playthrough::Run(TestCompiler().Compile(1, source), TestCompiler().Shapes(),
                            StageSolution::Parse("board\n" + stored).Boards.front(), options);
}

// The seed is written over the one in the variation passed in, so a caller sets only the other
// fields there.
PlaythroughOptions Uneven(int seed, PaceVariation variation = {})
{
    variation.Seed = seed;
    return {.Variation = variation};
}

TEST(Playthrough, FindsMovesThatReplayFromTheirText)
{
    const Playthrough found = Play(Blocked + "block b Blue\n");
    ASSERT_TRUE(found.IsCleared);
    EXPECT_GE(found.MovesThatMakeWay(), 1);

    // The text opens with a header line that Play adds again, so it is cut off at the first line
    // break. The break itself stays and leaves an empty line, which the parser accepts.
    const std::string text = StageSolution{{found.Moves}}.ToText();
    const Playthrough replayed = Play(Blocked + "block b Blue\n", text.substr(text.find('\n')));
    EXPECT_TRUE(replayed.IsCleared);
    EXPECT_FALSE(replayed.HasStrayed);
    EXPECT_EQ(replayed.Moves, found.Moves);
}

TEST(Playthrough, LeavesStoredMovesThatNoFingerCouldMake)
{
    // Block a is container 0 and stands at 1,0. The moves lead into blue at 1,2, lead into the
    // wall at 0,0, start where the block does not stand, name a container 9 that does not exist,
    // and push something the board does not have.
    for (const char* move :
         {"move 0 1,0 1,2", "move 0 1,0 0,0", "move 0 2,1 1,1", "move 9 1,0", "move 0 1,0 push Bottom"})
    {
        const Playthrough play = Play(Blocked + "block b Blue\n", move);
        EXPECT_TRUE(play.IsCleared) << move;
        // The run must still clear the board, but with a first move of its own in place of the
        // stored one.
        EXPECT_NE(play.Moves.front(), StageSolution::Parse(std::string("board\n") + move).Boards[0][0]) << move;
    }
    // From 1,0 to 2,1 both column and row change, and such a slanting step is refused while the
    // text is read, before any board is played.
    EXPECT_THROW(StageSolution::Parse("board\nmove 0 1,0 2,1"), FormatError);
}

TEST(Playthrough, SaysWhyABoardWasNotCleared)
{
    // One move is too few because blue has to make way before red can be filled. The last case
    // replaces the first line, so the limit drops from 60 to 2 while the drawing stays the same.
    const struct
    {
        std::string source;
        PlaythroughOptions options;
        PlaythroughEnd end;
    } cases[] = {
        {Blocked + "block b Blue\n", {}, PlaythroughEnd::Cleared},
        {Blocked + "block b Blue ice 1\n", {}, PlaythroughEnd::NoMoveLeft},
        {Blocked + "block b Blue\n", {.MaxMoves = 1}, PlaythroughEnd::TooManyMoves},
        {"board Normal 2" + Blocked.substr(Blocked.find('\n')) + "block b Blue\n", {}, PlaythroughEnd::TimeUp},
    };
    for (const auto& [source, options, end] : cases)
    {
        const Playthrough play = Play(source, "", options);
        EXPECT_EQ(play.End, end) << source;
        EXPECT_EQ(play.IsCleared, end == PlaythroughEnd::Cleared) << source;
    }
}

TEST(Playthrough, PlaysAnUnevenPaceAgainFromItsSeed)
{
    const std::string source = Blocked + "block b Blue\n";
    const Playthrough first = Play(source, "", Uneven(7));
    EXPECT_TRUE(first.IsCleared);
    EXPECT_EQ(Play(source, "", Uneven(7)).Seconds, first.Seconds);

    // Single seeds may happen to take equally long, so it is enough that five of them give more
    // than one time.
    std::set<float> seconds;
    for (int seed = 1; seed <= 5; ++seed)
        seconds.insert(Play(source, "", Uneven(seed)).Seconds);
    EXPECT_GT(seconds.size(), 1u);
}

TEST(Playthrough, WaitsAfterAllWhenAnImpatientPlayerFindsNothingToMove)
{
    // Blue can go back under the frame only once red is full and has left.
    const std::string source = Blocked + "block b Blue\n";
    // The moves are found at the even pace and then replayed at another, so they hold only if the
    // run waits where the new timing needs it.
    const Playthrough found = Play(source);
    const std::string text = StageSolution{{found.Moves}}.ToText();
    const PaceVariation impatient{.ImpatientShare = 1.0f, .LongestGlance = 0.0f};
    for (int seed = 1; seed <= 3; ++seed)
        EXPECT_TRUE(Play(source, text.substr(text.find('\n')), Uneven(seed, impatient)).IsCleared) << seed;
}

TEST(Playthrough, DrawsOnTheWayAtAPersonsPaceAsAHeldContainerDoes)
{
    // The small block passes under the frame and stops beyond it.
    const std::string source = R"(board Normal 60
| # 1 1 # #
| # 1 1 # #
| a . . . .
| . . . . .
| c c . d d
| c c . d d
frame 1 red
block a Red
block c Red
block d Red
)";
    // The stored move counts as well, so more than one move of container 0, block a, means that
    // the pass under the frame did not fill it.
    const auto movesAgain = [](const Playthrough& play) {
        return std::ranges::count(play.Moves, 0, &SolutionMove::ContainerId) > 1;
    };
    const std::string passing = "move 0 0,3 4,3 wait";
    const Playthrough steady = Play(source, passing);
    ASSERT_TRUE(steady.IsCleared);
    EXPECT_TRUE(movesAgain(steady));

    // Equal bounds leave the seed nothing to choose for the speed of a move.
    const Playthrough person = Play(source, passing, Uneven(1, {.FastestMove = 1.5f, .SlowestMove = 1.5f}));
    ASSERT_TRUE(person.IsCleared);
    EXPECT_FALSE(movesAgain(person));
}

TEST(PaceSweep, CountsTheRunsByHowTheyEnded)
{
    const BoardSolution none;
    const PaceSweep cleared =
        PaceSweep::Run(TestCompiler().Compile(1, Blocked + "block b Blue\n"), TestCompiler().Shapes(), none, 4);
    // The maps must match exactly, so an ending that never came up has no entry, not even one of
    // zero.
    EXPECT_EQ(cleared.RunsByEnd, (std::map<PlaythroughEnd, int>{{PlaythroughEnd::Cleared, 4}}));
    EXPECT_TRUE(cleared.SeedsLost.empty());

    const PaceSweep lost =
        PaceSweep::Run(TestCompiler().Compile(1, Blocked + "block b Blue ice 1\n"), TestCompiler().Shapes(), none, 3);
    EXPECT_EQ(lost.RunsByEnd, (std::map<PlaythroughEnd, int>{{PlaythroughEnd::NoMoveLeft, 3}}));
    // Seeds are counted from 1, so three lost runs list 1, 2 and 3.
    EXPECT_EQ(lost.SeedsLost, (std::vector{1, 2, 3}));
}

TEST(Playthrough, ClearsALiftToLetItsBlockIn)
{
    // The lift covers 0,0 and 1,0, the very cells blue stands on. The red block can come up only
    // after blue has left them, and the board is cleared only with both.
    const Playthrough play = Play(R"(board Normal 60
| # 1 1 #
| # 1 1 #
| . . . .
| . . . .
| a a . .
frame 1 flag
block a Blue
lift 0,0 2x1
lifted 0,0 H2 Red
)");
    EXPECT_TRUE(play.IsCleared);
}
} // namespace
} // namespace Pourwell::Authoring
