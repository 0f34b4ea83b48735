/*
 * Checks the levels as built for the game: that the set is whole, that stored solutions clear it
 * in time, and that pictures and gimmicks are spread well over the main road. Stages parses the
 * built documents once and keeps them for the whole run; the tests read that shared map, several
 * from worker threads, so it must stay unchanged. Solutions come from the source folder instead
 * and are replayed board by board through Playthrough, PersonPace or PaceSweep. Content checks go
 * through ForEachMainBoard and depend on its rising level order.
 */
#include "authoring/solutions/pace_sweep.h"
#include "authoring/solutions/person_pace.h"
#include "base/format.h"
#include "base/scope_exit.h"
#include "base/zip.h"
#include "engine/system/resources.h"
#include "events/arena/arena_loop_list.h"
#include "events/arena/arena_results.h"
#include "events/arena/arena_run.h"
#include "events/arena/arena_table_csv.h"
#include "levels/model/level_repository.h"
#include "levels/sources/test_stage_package.h"
#include "tools/levels/level_workshop.h"
#include "tools/levels/parallel.h"

#include <gmock/gmock.h>

#include <set>
#include <unistd.h>

namespace Pourwell::Authoring
{
namespace
{
using namespace Core;

// Main levels are numbered 1 to 188 and arena stages 10001 to 10012. Adding or removing either
// means changing the count here.
constexpr int MainLevels = 188;
constexpr int ArenaStages = 12;
constexpr int Threads = 3;

std::string ReadBaked(const std::string& path)
{
    return Files::Read(Resources::BakedFolder() / path);
}

const LevelRepository& BuiltIn()
{
    // A local static is built once even when several threads ask first, so workers can share the
    // repository without a lock.
    static const LevelRepository repository([](std::string_view path) { return ReadBaked(Format("{0}.json", path)); });
    return repository;
}

/// Every shipped stage, read from the built documents as the game reads them.
const std::map<StageName, LevelData>& Stages()
{
    static const auto stages = [] {
        const ZipReader pack(ToBytes(ReadBaked("data_server/Kettleby/Stage_v4.zip")));
        std::map<std::string, std::string> documents;
        for (const ZipEntry& entry : pack.Entries())
            documents[entry.name] = pack.Read(entry, MaxInt);
        for (const StageDifficulty difficulty : EnumValues<StageDifficulty>())
        {
            // Files of all difficulties land in one map under their bare names, so a name must be
            // unique across these folders and the top level of the zip; a later document replaces
            // an earlier one.
            for (const Files::Path& file :
                 Files::List(Resources::BakedFolder() / "LevelData_Dummy" / EnumName(difficulty)))
                documents[file.filename()] = Files::Read(file);
        }

        std::map<StageName, LevelData> levels;
        for (const StageName name : LevelWorkshop::StageNames())
        {
            // Variants sit in a subfolder of the zip: index 7 is looked up as 7.json and its B
            // variant as AB/7.json. A listed stage without a document makes at() throw, which
            // fails the test that asked.
            const std::string file = Format("{0}{1}.json", name.IsVariantB ? "AB/" : "", name.Index);
            levels[name] = BuiltIn().ParseIndexed(name.Index, documents.at(file), file);
        }
        return levels;
    }();
    return stages;
}

// Visits levels in rising order, and the boards of a level in play order. The picture and gimmick
// tests compare each board with the ones before it, so another order would break them. B variants
// are not visited.
void ForEachMainBoard(const std::function<void(const LevelData& board)>& visit)
{
    for (int index = 1; index <= MainLevels; ++index)
    {
        const LevelData& level = Stages().at({index});
        for (int board = 0; board < level.BoardCount(); ++board)
            visit(level.ResolveBoard(board));
    }
}

// Names each kind of gimmick on the board once, however many there are, so the size of the set
// tells whether a gimmick stands alone.
std::set<std::string> GimmicksOf(const LevelData& board)
{
    std::set<std::string> names;
    const auto note = [&](const char* name, bool isPresent) {
        if (isPresent)
            names.insert(name);
    };
    for (const ContainerSpec& block : board.AllBlockSpecs())
    {
        note("Stone", block.IsStone());
        for (const ContainerGimmickSpec& gimmick : block.Gimmicks)
            names.insert(EnumName(gimmick.Type));
    }
    // These would otherwise count as gimmicks of their own, and a board that pairs one with its
    // partner would no longer count as having a single gimmick. The erasing has to follow the loop
    // that inserts them.
    for (const char* companion : {"Key", "HammerHole", "Scissors"})
        names.erase(companion);
    for (const StageArtSpec& art : board.Arts)
    {
        note("Glass", art.HasGlass());
        note("Wall", !art.Walls.empty());
        note("Printer", !art.Pages.empty());
    }
    // A garage gets exactly one name, and a signal wins over a color: one with both is a
    // SignalGarage.
    for (const GarageSpec& garage : board.Garages)
        names.insert(garage.IsSignal() ? "SignalGarage" : garage.HasColor() ? "ColorGarage" : "Garage");
    note("Pipe", !board.Pipes.empty());
    note("FloorPipe", !board.FloorPipes.empty());
    note("Generator", !board.Generators.empty());
    note("ColorPath", !board.ColorPaths.empty());
    note("Lift", !board.Lifts.empty());
    note("Barricade", !board.Barricades.empty());
    note("Rocket", !board.Rockets.empty());
    note("Portal", !board.Portals.empty());
    return names;
}

StageSolution StoredSolution(StageName name)
{
    return StageSolution::Parse(Files::Read(LevelWorkshop::SourceFile(name.SolutionPath())));
}

void ExpectSolutionClears(StageName name)
{
    SCOPED_TRACE(name.SolutionPath());
    const LevelData& level = Stages().at(name);
    const StageSolution solution = StoredSolution(name);
    // Stops before the loop below, which indexes the solution by the boards of the level.
    ASSERT_EQ(CountOf(solution.Boards), level.BoardCount());

    float seconds = 0.0f;
    for (int board = 0; board < level.BoardCount(); ++board)
    {
        const Playthrough play =
            Playthrough::Run(level.ResolveBoard(board), BuiltIn().Shapes(), solution.Boards[board]);
        EXPECT_TRUE(play.IsCleared) << "board " << board;
        EXPECT_FALSE(play.HasStrayed) << "board " << board;
        seconds += play.Seconds;
    }
    // The limit covers the whole stage, so the boards are added up first. If the share were 0.5, a
    // stage of 60 seconds would have to be solved within 30.
    EXPECT_LE(seconds, static_cast<float>(level.TimeLimit) * AllowedTimeShare(level.Difficulty));
}

TEST(ShippedLevels, EveryStoredSolutionClearsItsStageInTime)
{
    const std::vector<StageName> names = LevelWorkshop::StageNames();
    // The map holds each name once, so equal sizes also rule out a name listed twice. Asking here
    // builds the map before the workers start.
    ASSERT_EQ(Stages().size(), names.size());
    RunInParallel(CountOf(names), Threads, [&](int index) { ExpectSolutionClears(names[index]); });
}

/// Plays the stage at a person's pace, with the difficulty and the time limit that the level is played with.
void ExpectAPersonHasTime(StageName name, const LevelData& level)
{
    // The level is passed apart from the name because an arena round changes its difficulty and
    // limit, while the moves still come from the stage's own solution.
    SCOPED_TRACE(Format("{0} in {1} s", name.SolutionPath(), level.TimeLimit));
    const StageSolution solution = StoredSolution(name);

    float seconds = 0.0f;
    for (int board = 0; board < level.BoardCount(); ++board)
    {
        const Playthrough play =
            PersonPace::Play(level.ResolveBoard(board), level.Difficulty, BuiltIn().Shapes(), solution.Boards[board]);
        EXPECT_TRUE(play.IsCleared) << "board " << board;
        seconds += play.Seconds;
    }
    EXPECT_LE(PersonPace::TimeLimitNeeded(level, seconds), level.TimeLimit);
}

// The stages of the main road: the main levels, their B variants and the stages that stand in for a level that does not
// load. Diru falls differently at a person's pace, so the moves may stray from the stored ones.
TEST(ShippedLevels, APersonHasTimeForEveryStageOfTheMainRoad)
{
    std::vector<StageName> names;
    // Only the index is compared, so B variants of the main levels pass too. Arena stages start at
    // 10001 and drop out.
    std::ranges::copy_if(LevelWorkshop::StageNames(), std::back_inserter(names),
                         [](StageName name) { return name.Index <= MainLevels || name.IsFallback(); });
    RunInParallel(CountOf(names), Threads,
                  [&](int index) { ExpectAPersonHasTime(names[index], Stages().at(names[index])); });
}

/// The built-in stage table, read as the game reads it.
Arena::ArenaLoopList ArenaTable()
{
    // The parser asks the second argument whether a level exists, and whatever it complains of
    // becomes a test failure.
    return Arena::ArenaTableCsv::Parse(
        ReadBaked("Arena/Arena.csv"), [](int level) { return Stages().contains({level}); },
        [](const std::string& message) { ADD_FAILURE() << message; });
}

// A round of the arena is its stage at the difficulty of its tier, in the share of the stage's own time that its row
// allows.
TEST(ShippedLevels, APersonHasTimeForEveryRoundOfTheArena)
{
    const Arena::ArenaLoopList table = ArenaTable();
    ASSERT_EQ(table.Count(), ArenaStages);
    RunInParallel(table.Count(), Threads, [&](int index) {
        const Arena::ArenaStageResult stage = Arena::ArenaStageResult::Ok(table.At(index), index, 1);
        // A copy, because ApplyStage alters the level and the map is shared with the other
        // threads.
        LevelData level = Stages().at({stage.LevelIndex});
        Arena::ArenaSessionPolicy::ApplyStage(level, stage);
        ExpectAPersonHasTime({stage.LevelIndex}, level);
    });
}

TEST(ShippedLevels, TheFirstLevelsClearAtEveryPaceThatPeoplePlay)
{
    constexpr int FirstLevels = 20;
    constexpr int Paces = 30;
    std::vector<std::pair<StageName, int>> boards;
    for (const auto& [name, level] : Stages())
    {
        // The index does not change within the loop, so this condition skips every board of a
        // later level.
        for (int board = 0; name.Index <= FirstLevels && board < level.BoardCount(); ++board)
            boards.emplace_back(name, board);
    }
    // Guards against an empty list, which would let the sweep pass without playing anything.
    ASSERT_GE(boards.size(), static_cast<size_t>(FirstLevels));

    RunInParallel(CountOf(boards), Threads, [&](int index) {
        const auto [name, board] = boards[index];
        const PaceSweep sweep = PaceSweep::Run(Stages().at(name).ResolveBoard(board), BuiltIn().Shapes(),
                                               StoredSolution(name).Boards.at(board), Paces);
        EXPECT_THAT(sweep.SeedsLost, testing::IsEmpty()) << name.ToString() << " board " << board + 1;
    });
}

TEST(ShippedLevels, TheSetIsComplete)
{
    for (int index = 1; index <= MainLevels; ++index)
        EXPECT_TRUE(Resources::Exists(Format("LevelData/{0}", index))) << index;
    for (int stage = 1; stage <= ArenaStages; ++stage)
        EXPECT_TRUE(Stages().contains({10000 + stage})) << stage;

    std::map<StageDifficulty, int> fallbacks;
    // Adding false still creates the entry, so a difficulty that has stages but no fallback shows
    // up as 0 and fails the check for 3.
    for (const auto& [name, level] : Stages())
        fallbacks[level.Difficulty] += name.IsFallback();
    EXPECT_THAT(fallbacks, testing::Each(testing::Pair(testing::_, 3)));
}

TEST(ShippedLevels, TheTestStagePackageInstalls)
{
    // The process id keeps test processes that run at the same time out of each other's folder.
    const Files::Path folder = std::filesystem::temp_directory_path() / Format("pourwell-test-stages-{0}", getpid());
    const ScopeExit cleanUp([&] { Files::Remove(folder); });
    Files::CreateFolders(folder);
    TestStagePackage::Extract(ToBytes(ReadBaked("data_server/Kettleby/TestStage.zip")), folder,
                              TestStagePackageLimits::Conservative(), {});
    EXPECT_EQ(TestStagePackage::ValidateDirectory(folder, BuiltIn()).AlternativeIndices().size(), 2u);
}

TEST(ShippedLevels, PicturesAreManyAndSlowToReturn)
{
    std::map<std::vector<ColorType>, int> lastLevelOf;
    ForEachMainBoard([&](const LevelData& board) {
        for (const StageArtSpec& art : board.Arts)
        {
            for (int page = 0; page < PrinterFrameRules::PageCount(art); ++page)
            {
                const std::vector<ColorType>& pixels = PrinterFrameRules::PageArt(art, page).Pixels;
                // Pictures are told apart by their pixels, so a copy under another name counts as
                // a return. After level 30 the same picture fails in 50, a gap of 20, and passes
                // in 51; twice within one level fails as well.
                const auto [entry, isNew] = lastLevelOf.try_emplace(pixels, board.Index);
                EXPECT_TRUE(isNew || board.Index - entry->second > 20) << art.Name << " in " << board.Index;
                entry->second = board.Index;
                EXPECT_THAT(std::set(pixels.begin(), pixels.end()).size(),
                            testing::AllOf(testing::Ge(3u), testing::Le(7u)))
                    << art.Name;
            }
        }
    });
    EXPECT_GE(lastLevelOf.size(), 60u);
}

TEST(ShippedLevels, EachGimmickComesAloneFirstAndThenReturns)
{
    std::map<std::string, int> combinations;
    ForEachMainBoard([&](const LevelData& board) {
        const std::set<std::string> gimmicks = GimmicksOf(board);
        for (const std::string& gimmick : gimmicks)
        {
            // Has to be read before the count below creates the entry. A gimmick first seen alone
            // in level 12 is entered with 0, and each later board that mixes it with others adds
            // 1. Two new gimmicks on one board fail both.
            const bool isNew = !combinations.contains(gimmick);
            EXPECT_TRUE(!isNew || (gimmicks.size() == 1 && board.Index <= 100)) << gimmick << " in " << board.Index;
            combinations[gimmick] += gimmicks.size() > 1;
        }
    });
    EXPECT_EQ(combinations.size(), 25u);
    EXPECT_THAT(combinations, testing::Each(testing::Pair(testing::_, testing::Ge(3))));
}

TEST(ShippedLevels, TheFirstHintLeadsStraightUpToDiru)
{
    // No stored moves are passed, so the first move is the one the playthrough finds by itself.
    // Equal x at both ends makes the path vertical.
    const Playthrough play = Playthrough::Run(Stages().at({1}), BuiltIn().Shapes());
    const SolutionMove& first = play.Moves.at(0);
    EXPECT_EQ(first.ContainerId, 2);
    ASSERT_EQ(first.Path.size(), 2u);
    EXPECT_EQ(first.Path[0].x, first.Path[1].x);
}
} // namespace
} // namespace Pourwell::Authoring
