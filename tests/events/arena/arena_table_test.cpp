/*
 * Feeds the Arena's table parser, its loader and the session rules with small inputs and collects
 * their warnings as text. The parser drops a bad row with one warning and keeps the rest, the
 * loader falls back from a server table to the built-in one, and the session rules scale time
 * limits and skip stages that fail to load. Level 404 is the one level that does not exist here.
 */
#include "events/arena/arena_run.h"
#include "events/arena/arena_table_csv.h"
#include "levels/model/invalid_level_exception.h"

#include <gmock/gmock.h>

namespace Pourwell::Arena
{
namespace
{
using testing::ElementsAre;

const std::string Header = "index,level,tier,cups,time_ratio,cutline\n";

struct ArenaTableTest : testing::Test
{
    ArenaLoopList Parse(const std::string& text) { return ArenaTableCsv::Parse(text, exists, warn); }

    std::vector<std::string> warnings;
    const LevelExists exists = [](int level) { return level != 404; };
    const ArenaWarn warn = [this](const std::string& message) { warnings.push_back(message); };
};

TEST_F(ArenaTableTest, ColumnsComeInAnyOrderAndRowsGoByTheirIndex)
{
    // The text has a byte order mark, blank lines, an unknown column, a quoted comma with doubled
    // quotes, and a first row that ends before the optional cutline. None of these may cost a row
    // or a warning.
    const ArenaLoopList list = Parse("\xEF\xBB\xBF\r\nnote, Cups ,LEVEL,tier,time_ratio,index,cutline\r\n"
                                     "\"a,\"\"b\",3,12, HIGH ,1e-1,7\r\n\r\n,1,40,하,1,2,150\r\n");

    EXPECT_THAT(list.Entries(), ElementsAre(ArenaLoopEntry{2, 40, ArenaTier::Low, 1, 1.0},
                                            ArenaLoopEntry{7, 12, ArenaTier::High, 3, 0.1}));
    EXPECT_EQ(list.Cutline(), 150);
    // Positions wrap around the loop, so -1 is the last entry.
    EXPECT_EQ(list.At(-1).LevelIndex, 12);
    EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(ArenaTableTest, EachBadRowOrCutlineIsReportedAndTheRestIsKept)
{
    const std::pair<const char*, const char*> cases[] = {
        {"2,1,low", "expected 5 columns, got 3. Skipped."},
        {"2,x,low,1,1", "index/level/cups must be integers. Skipped."},
        {"2,1,low,1, half", "invalid time_ratio 'half'. Skipped."},
        {"0,1,low,1,1", "index 0 must be ≥ 1. Skipped."},
        {"2,1, medium,1,1", "unknown tier ' medium'. Skipped."},
        {"2,1,low,1,1.0001", "time_ratio 1.0001 must be in (0, 1]. Skipped."},
        {"1,1,low,1,1", "duplicate index 1. Skipped."},
        {"2,404,low,1,1", "level 404 is not a level in the stage package. Skipped."},
        {"2,1,low,1,1,0", "cutline '0' must be a positive integer. Ignored."},
        {"2,1,low,1,1,10001", "cutline 10001 is not a main level. Ignored."},
        {"2,1,low,1,1,160", "cutline 160 conflicts with 150. Ignored."},
    };
    for (const auto& [row, problem] : cases)
    {
        warnings.clear();
        // The blank line is counted too: header 1, good row 2, blank 3, tested row 4.
        EXPECT_EQ(Parse(Header + "1,1,mid,3,0.5,150\n\n" + row).Cutline(), 150);
        EXPECT_THAT(warnings, ElementsAre(std::string("Arena CSV line 4: ") + problem));
    }
}

TEST_F(ArenaTableTest, AnUnusableServerTableGivesWayToTheBuiltInOne)
{
    // The extension matches in either case and pace.csv is passed over. The two tables are listed
    // in text order, which puts arena10 before arena9, and the last one is used.
    const ArenaLoopList list = ArenaLoopLoader::Load({.serverFiles = {"arena9.csv", "pace.csv", "arena10.CSV"},
                                                      .readServer = [](const std::string&) { return "index,level"; },
                                                      .builtin = Header + "1,5,low,1,1"},
                                                     exists, warn);

    EXPECT_EQ(list.At(0).LevelIndex, 5);
    EXPECT_THAT(warnings, ElementsAre("Multiple server arena tables (arena10.CSV, arena9.csv); using arena9.csv.",
                                      "Arena CSV header must contain index,level,tier,cups,time_ratio: 'index,level'.",
                                      "Server arena9.csv unusable; falling back to builtin."));
}

TEST_F(ArenaTableTest, TimeLimitsScaleInStepsOfFiveSeconds)
{
    // 180 x 0.7 = 126 goes to the nearest five, 125, and 87.5 goes up to 90. 45 is raised to the
    // minimum of 60, but a limit of 50 is never raised above itself. A ratio of 1 or one that is
    // not a number leaves the limit alone.
    const std::tuple<int, double, int> cases[] = {{180, 0.7, 125},       {100, 0.875, 90}, {90, 0.5, 60},
                                                  {50, 0.5, 50},         {143, 1.0, 143},  {0, 0.5, 0},
                                                  {99, std::nan(""), 99}};
    for (const auto& [original, ratio, scaled] : cases)
        EXPECT_EQ(ArenaSessionPolicy::ScaledTimeLimit(original, ratio), scaled) << original;
}

TEST_F(ArenaTableTest, StagesThatCannotBeLoadedAreSkippedUpToALimit)
{
    int assigned = 1;
    const auto load = [](const ArenaStageResult& stage) {
        if (stage.LevelIndex < 4)
            throw Core::InvalidLevelException("Broken.");
        return Core::LevelData();
    };
    const ArenaSessionPolicy::LoadSteps steps{
        .assign = [&] { return ArenaStageResult::Ok({.LevelIndex = assigned}, 0, 1); },
        .skip = [&](int level) { return ArenaCommandResult{level == assigned++}; },
        .load = load,
        .warn = warn};

    // The first call fails on stages 1 and 2 and uses up its limit of two. The second starts at 3,
    // skips it and loads 4, which makes three warnings in all.
    EXPECT_EQ(ArenaSessionPolicy::LoadWithSkip(steps, 2).Reason, "all 2 arena stages failed to load");
    EXPECT_EQ(ArenaSessionPolicy::LoadWithSkip(steps, 2).Stage.LevelIndex, 4);
    EXPECT_EQ(warnings.size(), 3u);
}
} // namespace
} // namespace Pourwell::Arena
