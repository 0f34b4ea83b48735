/*
 * Compiles boards written as text and checks the level data that results, the joining of several
 * boards into one stage, and the message for each kind of mistake. The tests share one drawing and
 * add header and declaration lines around it, so the line numbers in the expected messages depend
 * on its length.
 */
#include "authoring/source/stage_name.h"
#include "levels/model/invalid_level_exception.h"
#include "support/puzzle/level_sources.h"

#include <gmock/gmock.h>

namespace Pourwell::Authoring
{
namespace
{
using namespace Core;
using testing::HasSubstr;
using testing::ThrowsMessage;

const std::string Drawing = R"(| # 1 1 1 1
| # 1 1 1 1  // A comment.
| b b . . .
| b . . . a
frame 1 flag
)";
const std::string Board = Drawing + "block a Red\nblock b Blue\n";

TEST(LevelCompiler, ReadsTheDrawingFromTheBottomUp)
{
    const LevelData level = TestCompiler().Compile(7, "board Hard 90\n" + Board);
    EXPECT_EQ(level.Index, 7);
    EXPECT_EQ(level.TimeLimit, 90);
    EXPECT_EQ(level.Difficulty, StageDifficulty::Hard);
    // Cells are numbered from the bottom left, row by row. With five columns, cell 15 is column 0
    // of row 3, the wall at the top left of the drawing.
    EXPECT_TRUE(level.Board->Cells->at(0));
    EXPECT_FALSE(level.Board->Cells->at(15));
    EXPECT_EQ(level.Containers.at(0).Position, (CellPos{4, 0}));
    EXPECT_EQ(level.Containers.at(1).Shape, "B2");

    // A wide frame shows the middle rows of its picture, and the one red cell is made fine enough for all red diru.
    EXPECT_EQ(level.Arts.at(0).DisplaySize, 4);
    // The picture is 4 by 4 but only rows 2 and 3 are drawn as frame, so it starts one row lower,
    // at row 1, to have its middle there.
    EXPECT_EQ(level.Arts.at(0).Frame.Placement->Position, (CellPos{1, 1}));
    EXPECT_GT(level.ContainerCellGrains, 16);
}

TEST(LevelCompiler, JoinsBoardsIntoADeepStage)
{
    const LevelData level =
        TestCompiler().Compile(1, "board Normal 60\n" + Board + "board Hard 40 from Left\n" + Board);
    ASSERT_EQ(level.BoardCount(), 2);
    // The limits of the boards are added up, 60 + 40.
    EXPECT_EQ(level.TimeLimit, 100);
    EXPECT_EQ(level.Difficulty, StageDifficulty::Hard);
    EXPECT_EQ(level.BoardEnter(1), DeepBoardDirection::Left);
}

TEST(LevelCompiler, SaysWhatIsWrongAndWhere)
{
    const std::pair<std::string, std::string> faults[] = {
        {"block a Red\n", "'b' is drawn at 0,0 but not declared"},
        {"block a Rde\n", "line 7: expected a name such as"},
        {"block a Red ice\n", "line 7: expected a number"},
        {"block a Red\nblock a Red\n", "line 8: 'a' is not drawn, or is declared twice"},
        {"pipe 2 Up 1 Red\n", "line 7: frame 2 has not been declared"},
        {"lift 0,0 2x2 3\n", "line 7: expected the end of the line, not '3'"},
        {"queued O1 Red\n", "line 7: a queued block needs a generator"},
        {"frame 2 ghost\n", "line 7: there is no picture 'ghost'"},
    };
    for (const auto& fault : faults)
    {
        EXPECT_THAT([&] { TestCompiler().Compile(1, "board Normal 60\n" + Drawing + fault.first); },
                    ThrowsMessage<FormatError>(HasSubstr(fault.second)));
    }
    // Two red blocks are well-formed text, so this fails as a level and not as a format.
    EXPECT_THROW(TestCompiler().Compile(1, "board Normal 60\n" + Drawing + "block a Red\nblock b Red\n"),
                 InvalidLevelException);
}

TEST(StageName, HasOneSpelling)
{
    EXPECT_EQ(StageName::Parse("12b"), (StageName{12, true}));
    // If "012" were read as 12, one stage would have two names.
    for (const char* text : {"", "b", "012", "12bb", "0", "../1"})
        EXPECT_THROW(StageName::Parse(text), FormatError) << text;
}
} // namespace
} // namespace Pourwell::Authoring
