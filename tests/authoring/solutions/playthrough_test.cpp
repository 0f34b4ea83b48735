#include "authoring/solutions/playthrough.h"

#include "base/errors.h"
#include "support/puzzle/level_sources.h"

#include <gtest/gtest.h>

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

Playthrough Play(const std::string& source, const std::string& stored = "")
{
    return Playthrough::Run(TestCompiler().Compile(1, source), TestCompiler().Shapes(),
                            StageSolution::Parse("board\n" + stored).Boards.front());
}

TEST(Playthrough, FindsMovesThatReplayFromTheirText)
{
    const Playthrough found = Play(Blocked + "block b Blue\n");
    ASSERT_TRUE(found.IsCleared);
    EXPECT_GE(found.MovesThatMakeWay(), 1);

    const std::string text = StageSolution{{found.Moves}}.ToText();
    const Playthrough replayed = Play(Blocked + "block b Blue\n", text.substr(text.find('\n')));
    EXPECT_TRUE(replayed.IsCleared);
    EXPECT_FALSE(replayed.HasStrayed);
    EXPECT_EQ(replayed.Moves, found.Moves);
}

TEST(Playthrough, LeavesStoredMovesThatNoFingerCouldMake)
{
    for (const char* move :
         {"move 0 1,0 1,2", "move 0 1,0 0,0", "move 0 2,1 1,1", "move 9 1,0", "move 0 1,0 push Bottom"})
    {
        const Playthrough play = Play(Blocked + "block b Blue\n", move);
        EXPECT_TRUE(play.IsCleared) << move;
        EXPECT_NE(play.Moves.front(), StageSolution::Parse(std::string("board\n") + move).Boards[0][0]) << move;
    }
    EXPECT_THROW(StageSolution::Parse("board\nmove 0 1,0 2,1"), FormatError);
}

TEST(Playthrough, GivesUpOnABoardThatCannotBeCleared)
{
    EXPECT_FALSE(Play(Blocked + "block b Blue ice 1\n").IsCleared);
}

TEST(Playthrough, ClearsALiftToLetItsBlockIn)
{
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
