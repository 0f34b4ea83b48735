/*
 * Covers the level model from JSON text to a validated, versioned level. Reading is lenient about
 * key case and enum form, writing settles on one form, and validation afterwards reports the rule
 * that was broken. Block, shape and generator tests check the geometry and fill order that later
 * code derives from a level. The repository and probe tests finish with the two ways in: one
 * parses fully and throws a reasoned exception, the other reads a few fields and falls back to
 * defaults.
 */
#include "levels/model/level_json.h"
#include "levels/model/level_repository.h"
#include "levels/model/level_required_schema_resolver.h"
#include "support/puzzle/level_faults.h"
#include "support/puzzle/sample_levels.h"

#include <gmock/gmock.h>

namespace Pourwell::Core
{
namespace
{
using enum ColorType;
using namespace Gimmick;
using testing::ElementsAre;
using testing::StartsWith;

constexpr auto Horizontal = ContainerMoveAxis::Horizontal;

LevelData Read(std::string_view text)
{
    return LevelJson::Read(Json::Parse(text));
}

TEST(LevelJson, ReadsKeysInAnyCaseAndEnumsByNameOrNumber)
{
    // Unknown keys are skipped, and an undefined colour number such as 99 is kept as it is. A null
    // container keeps its place in the list, so the indices of its neighbours do not shift.
    const LevelData level = Read(R"({"schemaVersion": 10, "DIFFICULTY": "hard", "other": 1,
        "containers": [{"Color": 12, "Position": {"x": 2, "y": 3}}, {"Color": "blue"}, {"Color": 99}, null],
        "Garages": [{"Slots": ["Red", "Red", "Blue"]}]})");
    EXPECT_EQ(level.SchemaVersion, 10);
    EXPECT_EQ(level.Difficulty, StageDifficulty::Hard);
    EXPECT_EQ(level.Containers[0].Color, Red);
    EXPECT_EQ(level.Containers[0].Position, (CellPos{2, 3}));
    EXPECT_EQ(level.Containers[1].Color, Blue);
    EXPECT_EQ(static_cast<int>(level.Containers[2].Color), 99);
    EXPECT_TRUE(level.Containers[3].IsNull);
    // No requirement is given in the text; it is taken from the number of slots, here 3.
    EXPECT_EQ(level.Garages[0].Requirement, 3);
    EXPECT_EQ(level.Garages[0].ColorDemand(), (ColorCounts{{Red, 2}, {Blue, 1}}));
}

TEST(LevelJson, ADifficultyThatNamesNothingIsNormal)
{
    // Difficulty does not fail on bad input. Even 1.0 is refused as a number form, while a digit
    // inside a string is accepted below.
    for (const char* text : {"5", "\"Extreme\"", "1.0", "null", "true"})
        EXPECT_EQ(StageDifficultyJsonConverter::Read(Json::Parse(text)), StageDifficulty::Normal) << text;
    for (const char* text : {"2", "\"2\"", "\"veryhard\""})
        EXPECT_EQ(StageDifficultyJsonConverter::Read(Json::Parse(text)), StageDifficulty::VeryHard) << text;
}

TEST(LevelJson, GimmicksKeepOnlyTheirOwnKeysAndUnknownOnesStayWhole)
{
    const auto rewrite = [](std::string_view text) {
        using Converter = ContainerGimmickSpecJsonConverter;
        return Converter::WriteJson(Converter::ReadJson(Json::Parse(text))).Dump();
    };
    // Color is dropped because Ice does not use it, and of the two spellings of the count the
    // value 2 is kept, not 7.
    EXPECT_EQ(rewrite(R"({"Type":"ice","Color":"Red","Count":2,"count":7})"), R"({"Type":"Ice","Count":2})");
    // A type may be given as a number in a string. The output uses names and a fixed key order, so
    // Grade moves ahead of Count.
    EXPECT_EQ(rewrite(R"({"Type":"4","Count":1,"Grade":2})"), R"({"Type":"Lock","Grade":"Silver","Count":1})");
    EXPECT_EQ(rewrite(R"({"Type":"Rope","Ropes":[{"axis":1,"color":12},null]})"),
              R"({"Type":"Rope","Ropes":[{"Axis":"Horizontal","Color":"Red"},null]})");
    // An unknown type keeps its extra data, so a rewrite does not lose it. A bad colour in a known
    // type throws, unlike a bad difficulty.
    EXPECT_EQ(rewrite(R"({"Type":"Magnet","Pull":[1,2]})"), R"({"Type":"Magnet","Pull":[1,2]})");
    EXPECT_THROW(rewrite(R"({"Type":"Layer","Color":"Puce"})"), JsonError);
}

TEST(LevelJson, AWrittenLevelReadsBackTheSame)
{
    const std::string text = EveryGimmickLevel().Text();
    const LevelData level = Read(text);
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole level documents.
    EXPECT_TRUE(LevelJson::Write(level).Dump() == text);
    EXPECT_EQ(FaultOf([&] { level.Validate(TestShapes()); }), "");

    const Json document = Json::Parse(text);
    // Enum form depends on the type being written: a pipe's facing and colours are numbers, while
    // a portal's wall is a name. Changing either breaks the byte-for-byte round trip above.
    EXPECT_EQ(document["Pipes"].Items()[0].Dump(),
              R"({"Id":"pipe","TargetArtId":"art0","Facing":1,"AlongCell":2,"LengthCells":2,"Colors":[12,9]})");
    EXPECT_EQ(document["Portals"].Items()[0]["A"].Dump(), R"({"Wall":"Left","Start":{"x":0,"y":5},"Width":2})");
}

TEST(ContainerSpec, RefusesBadGimmicksAndCombinations)
{
    // The rows are judged against a red block at (1, 2), which is why Layer(Red) is a fault and
    // MultiLayer has to end in Red. An empty problem marks a legal set, such as the top bonus of
    // 999 or Hidden 3 over Ice 2.
    const std::vector<std::pair<std::vector<ContainerGimmickSpec>, std::string>> cases{
        {{Ice(2), Hidden(3)}, ""},
        {{MultiLayer({Red, Blue, Red}), TimeBlock(999)}, ""},
        {{Ice(1), Ice(1)}, "declares gimmick Ice more than once"},
        {{Ice(0)}, "has Ice count 0; must be at least 1"},
        {{Ice(3), Hidden(2)}, "has Hidden count 2 below Ice count 3"},
        {{Layer(Red)}, "has a Layer of its own color Red; the shell would be pointless"},
        {{TimeBlock(1000)}, "has TimeBlock bonus 1000s; must be 1..999"},
        {{Key(LockGrade{9})}, "has unsupported Key grade 9"},
        {{MultiLayer({Blue, Blue, Red})}, "has MultiLayer layers 0 and 1 of the same color Blue"},
        {{MultiLayer({Red, Blue, Green})}, "has MultiLayer last layer Green; must equal the block color Red"},
        {{Hidden(1), HammerHole()}, "cannot declare Hidden with Layer, MultiLayer, Lock, Key or HammerHole"},
        {{Ice(1), Lock(LockGrade::Gold)}, "cannot declare Ice with Lock"},
        {{Rope({{Horizontal, Blue}}), Scissors(Blue)}, "cannot carry Scissors of its own rope color Blue"}};
    for (const auto& [gimmicks, problem] : cases)
    {
        const ContainerSpec block{Red, "O1", {1, 2}, gimmicks};
        EXPECT_EQ(FaultOf([&] { block.GimmickOptions(); }), problem.empty() ? "" : "Container at (1, 2) " + problem);
    }
    // Ice(0) is also a bad count, but the stone rule is reported, so it is checked first.
    const ContainerSpec stone{Stone, "O1", {}, {Ice(0)}};
    EXPECT_EQ(FaultOf([&] { stone.GimmickOptions(); }), "Stone block at (0, 0) cannot carry gimmick Ice");
}

TEST(ContainerSpec, TheShellFillsFirst)
{
    const ContainerSpec block{Blue, "O1", {}, {Layer(Red)}};
    EXPECT_THAT(block.StageColors(), ElementsAre(Red, Blue));
    // Completion follows the shell's colour here, not the block's own Blue.
    EXPECT_EQ(block.CompletionColor(), Red);
}

TEST(ShapeCatalog, EveryShapeIsConnectedFillsItsBoxAndIsFoundByItsCells)
{
    for (const std::string& key : TestShapes().Keys())
    {
        const ShapeDef& shape = *TestShapes().Get(key);
        EXPECT_TRUE(IsFourConnected(shape.Cells)) << key;
        // Cells are offsets from zero, so the largest must be one less than the size; a loose box
        // would misplace whatever is positioned by it.
        EXPECT_EQ(std::ranges::max(shape.Cells, {}, &CellPos::x).x, shape.Width - 1) << key;
        EXPECT_EQ(std::ranges::max(shape.Cells, {}, &CellPos::y).y, shape.Height - 1) << key;
        // Lookup ignores where the cells stand, even at negative coordinates. It also proves that
        // no two shapes share the same cells, since one of them would then come back under the
        // other's key.
        EXPECT_EQ(TestShapes().GetKey(shape.CellsAt({5, -7})), key);
    }
    EXPECT_EQ(TestShapes().GetKey({{0, 0}, {2, 0}}), "");
    EXPECT_TRUE(ShapeCatalog("null").Keys().empty());
    EXPECT_THROW(ShapeCatalog(R"([{"Key":"X"}])"), JsonError);
}

TEST(LevelData, ListsHiddenBlocksWhereTheyWillAppear)
{
    const LevelData level = EveryGimmickLevel().Build();
    const std::vector<ContainerSpec> blocks = level.AllBlockSpecs(TestShapes());
    // This has to stop the test on failure, because the next line indexes just past the plain
    // containers.
    ASSERT_EQ(blocks.size(), level.Containers.size() + 2);
    EXPECT_EQ(blocks[level.Containers.size()].Position, (CellPos{5, 4}));
    EXPECT_EQ(level.TimeBlockBonusTotal(), 35);

    const ShapeDef& tee = *TestShapes().Get("T1");
    const auto spawn = [&](GeneratorFacing facing) {
        return GeneratorSpec{.X = 5, .Y = 5, .Facing = facing}.SpawnOrigin(tee);
    };
    // Up and Right step one cell on from (5, 5). Left steps back 3 and Down steps back 2, which
    // makes room for the shape's width and height. The other coordinate shifts with the facing
    // too: x is 4 for Up but 5 for Down.
    EXPECT_EQ(spawn(GeneratorFacing::Up), (CellPos{4, 6}));
    EXPECT_EQ(spawn(GeneratorFacing::Down), (CellPos{5, 3}));
    EXPECT_EQ(spawn(GeneratorFacing::Left), (CellPos{2, 4}));
    EXPECT_EQ(spawn(GeneratorFacing::Right), (CellPos{6, 4}));
}

TEST(LevelRequiredSchemaResolver, EachFeatureNeedsItsWave)
{
    // Builds a fresh level per row, so that features do not pile up from one row to the next.
    const auto plain = [] { return LevelBuilder(8, 8).SolidArt({0, 4}, 4, Red); };
    // The resolver gives 0 for a level without art. Some rows differ by a single value: a garage
    // at y = 3 reaches into the art that starts at y = 4 and needs 7, while the one at y = 0 needs
    // 6.
    const std::vector<std::pair<LevelBuilder, int>> cases{{LevelBuilder(8, 8).Block(Mauve, "O1", {}), 0},
                                                          {plain().Glass(0), 3},
                                                          {plain().Glass(1), 4},
                                                          {plain().Block(Mauve, "O1", {}), 5},
                                                          {plain().Hole({7, 0, 1, 1}), 5},
                                                          {plain().Garage({"g", 0, 0, 2, 2, 1}), 6},
                                                          {plain().Garage({"g", 0, 3, 2, 2, 1}), 7},
                                                          {plain().ColorPath({}, Red), 8},
                                                          {plain().Block(Red, "C2", {}), 9},
                                                          {plain().Block(Wine, "O1", {}), 10},
                                                          {plain().Block(Stone, "O1", {}), 10},
                                                          {plain().Block(Stone, "O1", {}, {AxisLock(Horizontal)}), 11}};
    for (const auto& [builder, schema] : cases)
    {
        LevelData level = builder.Build();
        EXPECT_EQ(LevelRequiredSchemaResolver::MinimumFor(level), schema);
        // Built levels start at schema 11, and Normalize returns true when it changes that. A
        // result of 3 lowers 11 to 3; a result of 0 or 11 leaves the level alone.
        EXPECT_EQ(LevelRequiredSchemaResolver::Normalize(level), schema != 0 && schema != 11);
        EXPECT_EQ(level.SchemaVersion, schema == 0 ? 11 : schema);
    }
}

TEST(LevelRepository, TellsTheReasonsApart)
{
    using enum InvalidLevelReason;
    const LevelRepository levels([](const std::string&) { return TestShapeCatalogText(); });
    // Messages are matched by their start, because a parser's own detail may follow. The mismatch
    // row needs an otherwise valid level, or an earlier reason would be reported instead.
    const std::vector<std::tuple<std::string, InvalidLevelReason, std::string>> cases{
        {"", Malformed, "X failed to parse: empty document"},
        {"null", Malformed, "X failed to parse: empty document"},
        {R"({"Index": null})", Malformed, "X failed to parse: "},
        {R"({"SchemaVersion": 12})", UnsupportedSchema, "X uses stage schema 12; runtime requires schema 3..11"},
        {R"({"SchemaVersion": 3})", Invalid, "V3 level must contain at least one art"},
        {TinyLevel(7).Text(), IndexMismatch, "Level file requested 8 but contains 7"}};
    for (const auto& [text, reason, message] : cases)
    {
        EXPECT_THAT([&] { levels.ParseIndexed(8, text, "X"); },
                    testing::Throws<InvalidLevelException>(
                        testing::AllOf(testing::Property(&InvalidLevelException::Reason, reason),
                                       testing::Property(&InvalidLevelException::what, StartsWith(message)))));
    }
}

TEST(StageDifficultyProbe, ReadsOnceWithoutValidating)
{
    int reads = 0;
    const StageDifficultyProbe probe([&](const std::string& path) -> std::string {
        ++reads;
        if (path != "LevelData/1")
            throw InvalidLevelException("missing");
        return R"({"Difficulty": "Hard", "Boards": [{}, {}, {}]})";
    });
    EXPECT_EQ(probe.Read(1), StageDifficulty::Hard);
    EXPECT_EQ(probe.ReadBoardCount(1), 3);
    EXPECT_EQ(probe.Read(2), StageDifficulty::Normal);
    EXPECT_EQ(probe.ReadBoardCount(2), 1);
    // Two reads serve four calls. The answer for an index is kept for both questions, and so is
    // the failure of the missing one.
    EXPECT_EQ(reads, 2);
}
} // namespace
} // namespace Pourwell::Core
