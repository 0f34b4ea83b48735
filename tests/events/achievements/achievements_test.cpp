#include "desktop/stand_ins/stand_ins.h"
#include "engine/system/resources.h"
#include "events/achievements/achievement_runtime.h"
#include "platform/social/social_manager.h"
#include "support/programs/stand_ins_test.h"

#include <gmock/gmock.h>

namespace Pourwell::Achievements
{
namespace
{
using Core::DiruItemType;
using Core::StageDifficulty;
using enum AchievementKind;
using enum AchievementMetric;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::ThrowsMessage;

TEST(AchievementCatalogTest, RefusesBlankKeysLowTargetsAndDuplicates)
{
    EXPECT_THROW(AchievementDefinition(" ", ClearLevel, 1, Standard), ArgumentError);
    EXPECT_THROW(AchievementDefinition("a", ClearLevel, 0, Standard), RangeError);
    // Keys that differ only in case are different achievements, so the pair is accepted and a true
    // repeat is not.
    const AchievementDefinition lower("a", ClearLevel, 1, Standard);
    const AchievementDefinition upper("A", CoralTops, 1, Standard);
    EXPECT_EQ(AchievementCatalog({lower, upper}).For(CoralTops).size(), 1u);
    const auto repeat = [&] { AchievementCatalog({lower, upper, lower}); };
    EXPECT_THAT(repeat, ThrowsMessage<ArgumentError>("Duplicate achievement key 'a'."));
}

TEST(AchievementCatalogTest, EvaluatesBothKinds)
{
    const auto at = [](int value) {
        // Standard is reported once its target is reached, Incremental from the first step on. At
        // 4 there are just the steps 4 of 10; at 25 both are reported, with the steps held at 10.
        return AchievementEvaluator::Evaluate(
            {{"once", ClearLevel, 5, Standard}, {"steps", ClearLevel, 10, Incremental}},
            [value](AchievementMetric) { return value; });
    };
    EXPECT_THAT(at(-3), IsEmpty());
    EXPECT_THAT(at(0), IsEmpty());
    EXPECT_THAT(at(4), ElementsAre(AchievementReport::SetSteps("steps", 4, 10)));
    EXPECT_THAT(at(25),
                ElementsAre(AchievementReport::Unlock("once", 5), AchievementReport::SetSteps("steps", 10, 10)));
}

// Storage and games service in one, with switches to make saving, signing in or accepting fail. It
// answers within the call, so the service has its reply before the call returns.
struct FakeWorld final : IAchievementRepository, IAchievementReporter
{
    AchievementSaveData Load() override { return stored; }

    bool Save(const AchievementSaveData& data) override
    {
        // A refused save leaves the stored data as it was, as a failed write would.
        if (saves)
            stored = data;
        return saves;
    }

    bool IsAvailable() const override { return signedIn; }
    void Unlock(const std::string& key, Done done) override { Take(key, done); }
    void SetStepsAtLeast(const std::string& key, int steps, int, Done done) override
    {
        Take(Format("{0}={1}", key, steps), done);
    }
    void LoadProgress(OnLoaded onLoaded) override { onLoaded(remote); }

    void Take(const std::string& report, const Done& done)
    {
        // Noted before the answer, so refused reports are listed too. Steps appear as "key=steps"
        // and an unlock as the bare key.
        sent.push_back(report);
        done(accepts);
    }

    // Empties the list, so the next check sees just what was sent since.
    std::vector<std::string> TakeSent() { return std::exchange(sent, {}); }

    AchievementSaveData stored;
    std::vector<AchievementRemoteState> remote;
    std::vector<std::string> sent;
    bool saves = true;
    bool signedIn = true;
    bool accepts = true;
};

/// Every fifth level is hard and every tenth very hard.
class AchievementServiceTest : public EngineTest
{
protected:
    // Builds a new service over the same world, so a second call acts like a relaunch with the
    // saved data. The functions read the test's fields whenever they are called, so a changed
    // clearLevel reaches a service that already exists.
    AchievementService Service()
    {
        const auto difficulty = [this](int level) {
            // Counts the lookups, which lets a test prove that a known level is not read again.
            ++levelsRead;
            // Tens are tested first, since they are multiples of five as well and must not count
            // as hard.
            if (level % 10 == 0)
                return StageDifficulty::VeryHard;
            return level % 5 == 0 ? StageDifficulty::Hard : StageDifficulty::Normal;
        };
        return {AchievementCatalog({{"solo", NoAssistClears, 10, Incremental},
                                    {"wand", UsedWand, 1, Standard},
                                    {"otter", OtterChampions, 3, Incremental},
                                    {"weekly", WeeklyFirsts, 2, Standard}}),
                world,
                world,
                {difficulty, [this] { return clearLevel; }, [] { return 0; }, [] { return 0; },
                 [this] { return tutorials; }}};
    }

    FakeWorld world;
    int clearLevel = 0;
    int tutorials = 0;
    int levelsRead = 0;
};

TEST_F(AchievementServiceTest, AClearWithHelpOnlyAddsItsBlocks)
{
    AchievementService service = Service();
    service.RecordStageClear({.UsedItem = true, .FilledBlocks = 4});
    service.RecordStageClear({.Continued = true, .FilledBlocks = -9});
    EXPECT_THAT(world.sent, IsEmpty());
    service.RecordStageClear({.FilledBlocks = 3});
    EXPECT_THAT(world.sent, ElementsAre("solo=1"));
    // Blocks count with or without help, and a negative number adds nothing: 4 + 0 + 3 = 7. Just
    // the last clear was made without help, hence one solo step.
    EXPECT_EQ(world.stored.blocksFilled, 7);
}

TEST_F(AchievementServiceTest, DifficultiesFollowTheClearLevelUpAndDown)
{
    clearLevel = 41;
    tutorials = AchievementItemBits::Of(DiruItemType::Split);
    AchievementService service = Service();
    EXPECT_FALSE(service.BackfillStep(16));
    EXPECT_FALSE(service.BackfillStep(16));
    // 41 levels take three steps of 16, 16 and 9. Hard are 5, 15, 25 and 35, very hard 10, 20, 30
    // and 40. The item known from the tutorials unlocks "wand".
    EXPECT_TRUE(service.BackfillStep(16));
    EXPECT_EQ(service.Value(HardClears), 4);
    EXPECT_EQ(service.Value(VeryHardClears), 4);
    EXPECT_THAT(world.sent, ElementsAre("wand"));

    clearLevel = 42;
    service.RecordStageClear({.LevelIndex = 42, .Difficulty = StageDifficulty::Hard});
    service.RecordStageClear({.LevelIndex = 42, .Difficulty = StageDifficulty::Hard});
    // The level after the last counted one is added from the record itself, without a lookup. Its
    // repeat does not count again.
    EXPECT_EQ(service.Value(HardClears), 5);
    EXPECT_EQ(levelsRead, 41);

    clearLevel = 50;
    service.RecordStageClear({.LevelIndex = 50});
    // From 42 to 50 leaves a gap, so the service waits for a backfill of 43 to 50 rather than
    // counting 50 alone.
    EXPECT_FALSE(service.IsBackfilled());
    EXPECT_TRUE(service.BackfillStep(16));
    EXPECT_EQ(service.Value(VeryHardClears), 5);

    clearLevel = 12;
    AchievementService afterRestore = Service();
    // The clear level is now below what was counted, so the count starts again from level 1. Up to
    // 12 there is one hard level, 5.
    EXPECT_TRUE(afterRestore.BackfillStep(16));
    EXPECT_EQ(afterRestore.Value(HardClears), 1);
}

TEST_F(AchievementServiceTest, OnlyTheTellingOutcomesCount)
{
    AchievementService service = Service();
    service.RecordItemUsed(DiruItemType::None);
    service.RecordWeeklyRank(2);
    // An Otter race counts with its last stage, index 2 of 3. The pair -1 and 0 also fits "last
    // index is count minus one" and must still be refused.
    service.RecordOtterRaceStageWon(1, 3);
    service.RecordOtterRaceStageWon(-1, 0);
    EXPECT_EQ(world.stored, AchievementSaveData());

    service.RecordItemUsed(DiruItemType::Vacuum);
    service.RecordItemUsed(DiruItemType::Split);
    service.RecordOtterRaceStageWon(2, 3);
    service.RecordWeeklyRank(1);
    // Each item has its own bit, so using another item adds to the mask and does not replace it.
    EXPECT_EQ(world.stored.usedItemMask, 8 | 2);
    EXPECT_EQ(world.stored.weeklyFirsts, 1);
    EXPECT_THAT(world.sent, ElementsAre("wand", "otter=1"));
}

TEST_F(AchievementServiceTest, AValueIsSentOnceUnlessItWasRefused)
{
    AchievementService service = Service();
    world.accepts = false;
    service.RecordStageClear({});
    world.accepts = true;
    service.SyncAll();
    service.SyncAll();
    // The refused value is sent again by the first SyncAll(). Once it is accepted, the second
    // sends nothing.
    EXPECT_THAT(world.sent, ElementsAre("solo=1", "solo=1"));
}

TEST_F(AchievementServiceTest, ASignInRaisesCountersAndSendsEverythingAfresh)
{
    world.signedIn = false;
    AchievementService service = Service();
    service.RecordOtterRaceStageWon(2, 3);
    service.RecordOtterRaceStageWon(2, 3);
    EXPECT_THAT(world.sent, IsEmpty());

    world.signedIn = true;
    // Percentages become steps of the target: 50% of 10 is 5, and a third of 3 is 1, which does
    // not lower the local 2. "weekly" counts as complete despite its 0%. "wand" is complete there
    // too, but raises nothing here and is not sent.
    world.remote = {{"solo", 50.0, false}, {"otter", 33.3333, false}, {"weekly", 0.0, true}, {"wand", 100.0, true}};
    for (int signIn = 0; signIn < 2; ++signIn)
    {
        world.Authenticated.Raise();
        // The second sign-in sends the same again, because what was accepted before does not carry
        // over to a new sign-in.
        EXPECT_THAT(world.TakeSent(), ElementsAre("solo=5", "otter=2", "weekly"));
    }
    // 33.3333% of 3 is 0.999999, so it must be rounded; cutting it off would lose the step.
    EXPECT_EQ(AchievementService::RemoteSteps({"a", CoralTops, 3, Incremental}, {"a", 33.3333, false}), 1);
}

TEST_F(AchievementServiceTest, AFailedSaveKeepsThePreviousProgress)
{
    AchievementService service = Service();
    world.saves = false;
    service.RecordStageClear({});
    // The outcome is dropped from memory as well, so no report goes out for progress that storage
    // does not hold.
    EXPECT_EQ(service.Progress(), AchievementSaveData());
    EXPECT_THAT(world.sent, IsEmpty());
    EXPECT_TRUE(Logged("[Achievements] Progress save failed; keeping previous progress."));
}

class AchievementRuntimeTest : public StandInsTest
{
protected:
    // The games service has to be ready before the runtime starts, and the frames after it let the
    // sign-in and the backfill do their work.
    void SignIn()
    {
        Desktop::SwitchGamesAccount("Mina");
        Await(Platform::SocialManager::Initialized());
        AchievementRuntime::Initialize();
        Step(5);
    }
};

TEST_F(AchievementRuntimeTest, TheShippedCatalogCoversEveryMetricAndHasItsIds)
{
    SignIn();
    const AchievementCatalog catalog =
        Resources::LoadSettings<AchievementCatalogSO>(AchievementCatalogSO::ResourcePath)->Build();
    // Walks the enumeration itself, so a metric added without an achievement in the shipped
    // catalog fails here.
    for (const AchievementMetric metric : EnumValues<AchievementMetric>())
        EXPECT_FALSE(catalog.For(metric).empty()) << EnumName(metric);
    for (const AchievementDefinition& definition : catalog.All())
        EXPECT_TRUE(Platform::SocialManager::HasAchievementId(definition.Key)) << definition.Key;
}

TEST_F(AchievementRuntimeTest, TheBackfillTakesSixteenLevelsAFrameAndStopsAtADataReset)
{
    PlayerData::SetClearLevel(100);
    AchievementRuntime::Initialize();
    Step(2);
    // Two frames of 16 levels, read from the player data, so progress is stored along the way.
    // After the reset the number must stand still.
    EXPECT_EQ(PlayerData::Feature<Achievements::AchievementSaveData>().difficultyScannedThrough, 32);
    AchievementRuntime::ResetForDataReset();
    Step(2);
    EXPECT_EQ(PlayerData::Feature<Achievements::AchievementSaveData>().difficultyScannedThrough, 32);

    AchievementRuntime::Initialize();
    // The remaining 68 levels need five frames: four of 16 and one of 4.
    Step(5);
    EXPECT_FALSE(AchievementRuntime::IsBackfillRunning());
    EXPECT_TRUE(PlayerData::Feature<Achievements::AchievementSaveData>().backfilled);
    EXPECT_GT(PlayerData::Feature<Achievements::AchievementSaveData>().hardClears, 0);
}

TEST_F(AchievementRuntimeTest, AnOutcomeOfTheDayOrOfALiveEventOutlivesAKillWithoutTheGamesService)
{
    // Pairs a way to record an outcome with the counter it must raise. The race and the rank need
    // arguments that count, the last stage and first place.
    const std::vector<std::pair<std::function<void(AchievementService&)>, int AchievementSaveData::*>> outcomes{
        {&AchievementService::RecordDeliveryDay7Claimed, &AchievementSaveData::deliveryDay7Claims},
        {&AchievementService::RecordVadiruVidizWon, &AchievementSaveData::vadiruVidizWins},
        {[](AchievementService& achievements) { achievements.RecordWeeklyRank(1); },
         &AchievementSaveData::weeklyFirsts},
        {[](AchievementService& achievements) { achievements.RecordOtterRaceStageWon(2, 3); },
         &AchievementSaveData::otterChampions},
        {&AchievementService::RecordCoralGardenTopReached, &AchievementSaveData::coralTops}};
    for (const auto& [record, counter] : outcomes)
    {
        AchievementRuntime::Record(record);
        // No frame passes between the record and the kill, and nobody has signed in, so the
        // outcome must already be stored when Record() returns.
        KillAndLaunch();
        EXPECT_EQ(AchievementRuntime::ReadProgress().value().*counter, 1);
    }
}

TEST_F(AchievementRuntimeTest, TheGamesServiceGivesBackWhatAKillHasLost)
{
    SignIn();
    for (int top = 0; top < 3; ++top)
        AchievementRuntime::Record(&AchievementService::RecordCoralGardenTopReached);
    // Gives the reports time to reach the games service before the kill.
    Step(2);

    KillAndLaunch();
    // Clears the local progress, so the 3 read at the end can only have come back from the games
    // service at the new sign-in.
    PlayerData::SetFeature<Achievements::AchievementSaveData>({});
    SignIn();
    EXPECT_EQ(AchievementRuntime::ReadProgress()->coralTops, 3);
}

TEST_F(AchievementRuntimeTest, AnErrorNeverReachesTheCaller)
{
    // Record() catches what the callback throws and logs it, so a failing achievement cannot
    // interrupt the game code that reports it.
    AchievementRuntime::Record([](AchievementService&) { throw Error("broken"); });
    EXPECT_TRUE(TakeError("broken"));
}
} // namespace
} // namespace Pourwell::Achievements
