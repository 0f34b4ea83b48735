/*
 * Follows a level's text from its storage to the stage that is finally played. A source looks in
 * the server pack first and the built-in resources second, with the A/B session choosing between
 * variants. The availability service then parses that text and, when it is unusable, picks a
 * replacement from a fallback pool. That choice is kept in engine preferences, so the tests build
 * new services or restart the engine to show that it comes from storage and not from memory.
 */
#include "base/files.h"
#include "engine/system/resources.h"
#include "levels/model/shape_catalog.h"
#include "levels/sources/level_text_source.h"
#include "levels/sources/stage_ab_manifest.h"
#include "levels/sources/stage_availability_service.h"
#include "server/resources/server_resource_manager.h"
#include "support/engine/engine_test.h"
#include "support/puzzle/level_faults.h"
#include "support/puzzle/sample_levels.h"

#include <gmock/gmock.h>

namespace Pourwell::Core
{
namespace
{
using testing::ElementsAre;

class StageSourcesTest : public EngineTest
{
protected:
    static void AddToPack(const std::string& name, const std::string& text)
    {
        const auto path = Server::ServerResourceManager::DataDir() / name;
        Files::CreateFolders(path.parent_path());
        Files::Write(path, text);
    }

    // Each call builds a new service over a pool of three valid levels, so two calls share nothing
    // but the stored preferences and the files.
    static StageAvailabilityService Stages(int cutline = 0)
    {
        Resources::Override(FallbackStagePoolSO::ResourcePath, R"({"normal": [901, 902, 903]})");
        for (const int index : {901, 902, 903})
            Resources::Override(Format("LevelData_Dummy/Normal/{0}", index), TinyLevel(index).Text());
        return StageAvailabilityService::ForSource(LevelTextSource(), cutline);
    }

    static std::string StoredHistory() { return EnginePrefsFallbackStageHistoryStore().Load(); }
};

TEST_F(StageSourcesTest, ThePackComesBeforeTheBuiltInLevelsButNeverBringsTheCatalog)
{
    // Just 12 counts as a production stage and 10001 as an arena one; 0 and 9000 fall outside the
    // ranges, and x is not a number.
    for (const char* name : {"12.json", "x.json", "0.json", "9000.json", "10001.json", "ShapeCatalog.json"})
        AddToPack(name, "pack");
    AddToPack("3.json", "");
    Resources::Override("LevelData/3", "built in");
    Resources::Override("LevelData/12", "built in");

    const LevelTextSource source;
    EXPECT_THAT(source.ProductionStageIndices(), ElementsAre(3, 12));
    EXPECT_THAT(source.ArenaStageIndices(), ElementsAre(10001));
    EXPECT_EQ(source.Read("LevelData/12"), "pack");
    EXPECT_EQ(source.Read("LevelData/3"), "built in");
    // The pack's catalog holds the text "pack", which is not a catalog, so finding O1 proves it
    // was passed over.
    EXPECT_NE(LevelRepository(source.Reader()).Shapes().Get("O1"), nullptr);
    EXPECT_EQ(FaultOf([&] { source.Read("LevelData/8888"); }), "Level resource not found: Resources/LevelData/8888");
}

TEST_F(StageSourcesTest, GroupBPlaysTheListedVariants)
{
    AddToPack("1.json", "A1");
    AddToPack("2.json", "A2");
    AddToPack("AB/1.json", "B1");
    AddToPack("AB/2.json", "");
    // The list is given unsorted and with a repeat, although parsing refuses both, so Serialize
    // has to put it in order.
    AddToPack("StageAB.json", StageAbManifest::Serialize({2, 1, 2}));
    EXPECT_EQ(LevelTextSource().Read("LevelData/1"), "A1");
    EXPECT_EQ(LevelTextSource().ReadVariant(1, true), "B1");

    StageAbSession::Shared().CaptureRemote(true, "Remote", "Success");
    // The first captured group holds for the session; this later value does not move the player
    // out of B.
    StageAbSession::Shared().CaptureRemote(false, "Remote", "Success");
    const LevelTextSource source;
    EXPECT_EQ(source.Read("LevelData/1"), "B1");
    EXPECT_EQ(source.Read("LevelData/2") + source.Read("LevelData/2"), "A2A2");
    // The empty B file falls back to A on both reads but is logged once.
    EXPECT_THAT(LogLines(LogLevel::Warning), ElementsAre(testing::EndsWith("unreadable: AB/2.json")));

    StageAbSession::Shared().SetOverride(StageAbOverrideMode::ForceA);
    EXPECT_EQ(LevelTextSource().Read("LevelData/1"), "A1");
}

TEST_F(StageSourcesTest, ABadManifestSaysWhy)
{
    const std::map<std::string, std::string> cases{
        {"null", "Stage AB manifest is empty."},
        {R"({"schemaVersion": 2})", "Stage AB manifest schema must be 1."},
        {R"({"schemaVersion": 1})", ""},
        {R"({"schemaVersion": 1, "indices": null})", "Stage AB manifest indices must not be null."},
        {R"({"schemaVersion": 1, "indices": [3, 3]})", "Stage AB manifest indices must be sorted and unique."},
        {R"({"schemaVersion": 1, "indices": [9000, 5]})", "Stage AB manifest index 9000 is outside 1..8999."}};
    for (const auto& [text, expected] : cases)
    {
        std::string error;
        EXPECT_EQ(StageAbManifest::TryParse(text, error).has_value(), expected.empty());
        EXPECT_EQ(error, expected);
    }
}

TEST_F(StageSourcesTest, AMisnumberedPackLevelGetsTheSameFallbackAfterARestart)
{
    AddToPack("5.json", TinyLevel(6).Text());
    EXPECT_TRUE(Stages().IsAvailable(5));
    // Asking about availability must not use up a fallback, so nothing is stored until Resolve.
    EXPECT_EQ(StoredHistory(), "");

    const StageLoadResult first = Stages().Resolve(5);
    ASSERT_TRUE(first.IsFallback());
    EXPECT_EQ(first.Failure->Reason(), InvalidLevelReason::IndexMismatch);
    // The text holds slot:level assignments, a bar, then the levels played, such as 5:901|901.
    EXPECT_EQ(StoredHistory(), Format("5:{0}|{0}", first.Level.Index));

    RestartEngine();
    EXPECT_EQ(Stages().Resolve(5).Level.Index, first.Level.Index);
    EXPECT_FALSE(Stages(/*cutline=*/4).IsAvailable(5));
}

TEST_F(StageSourcesTest, EveryFallbackIsPlayedBeforeOneRepeats)
{
    std::vector<int> played;
    for (int slot = 1; slot <= 12; ++slot)
    {
        AddToPack(Format("{0}.json", slot), "broken");
        played.push_back(Stages().Resolve(slot).Level.Index);
    }
    // Twelve slots over three levels make four whole cycles, so the iterator lands exactly on the
    // end.
    for (auto cycle = played.begin(); cycle != played.end(); cycle += 3)
        EXPECT_THAT(std::vector(cycle, cycle + 3), testing::UnorderedElementsAre(901, 902, 903));
    // Catches a repeat across a cycle border, such as 902 closing one cycle and opening the next,
    // which the check above would let through.
    EXPECT_EQ(std::ranges::adjacent_find(played), played.end());
}

TEST_F(StageSourcesTest, TheHistoryIgnoresADamagedTextAndForgetsItsOldestSlot)
{
    const auto store = std::make_shared<EnginePrefsFallbackStageHistoryStore>();
    // One bad part discards the whole text: a repeated slot, a sign, a space, a missing bar, an
    // extra field or slot 0.
    for (const char* damaged : {"1:2,1:3|", "1:2|+3", "1: 2|", "1:2", "1:2:3|", "0:2|"})
    {
        store->Save(damaged);
        EXPECT_EQ(FallbackStageHistory(store).Serialize(), "|") << damaged;
    }

    FallbackStageHistory history(store);
    // One record more than the limit pushes out slot 1, and slot 2 becomes the oldest kept.
    for (int slot = 1; slot <= FallbackStageHistory::MaxAssignments + 1; ++slot)
        history.Record(slot, 901);
    EXPECT_FALSE(FallbackStageHistory(store).TryGetAssigned(1));
    EXPECT_EQ(FallbackStageHistory(store).TryGetAssigned(2), 901);
}
} // namespace
} // namespace Pourwell::Core
