/*
 * Checks the event queue of the stats service against a fixture that is both its repository and
 * its sink, so saves, batches and upload requests can be counted. Events wait in the saved queue
 * until a sign-in, then leave in batches, and a batch is removed only once it was taken and its
 * removal saved. The last test follows the same path through the runtime and a relaunch.
 */
#include "app/save/save_controller.h"
#include "events/achievements/game_stats_runtime.h"
#include "platform/social/social_manager.h"
#include "support/programs/stand_ins_test.h"

#include <gmock/gmock.h>

namespace Pourwell::Achievements
{
namespace
{
using ::testing::ElementsAre;

class GameStatsTest : public EngineTest, public IGameStatsRepository, public IGameStatsSink
{
protected:
    GameStatsSaveData Load() override { return {}; }

    bool Save(const GameStatsSaveData& data) override
    {
        if (saves)
            stored = data;
        return saves;
    }

    bool IsAvailable() const override { return signedIn; }

    bool Record(const std::vector<GameStatsEvent>& events) override
    {
        // The batch is noted before the answer is given, so a refused batch shows in the list as
        // well.
        batches.push_back(CountOf(events));
        return accepts;
    }

    void RequestUpload() override { ++uploads; }

    void Queue(int count)
    {
        for (int level = 1; level <= count; ++level)
            service.RecordAll({GameStatsEvents::LevelClear(level, true, false)});
    }

    GameStatsSaveData stored;
    bool saves = true;
    bool signedIn = false;
    bool accepts = true;
    std::vector<int> batches;
    int uploads = 0;
    // Members are built in the order of their declaration, so the service comes after the fields
    // that its callbacks use.
    GameStatsService service{*this, *this, [] { return 7; }};
};

TEST_F(GameStatsTest, AFullQueueDropsItsOldest)
{
    // The queue holds 200, so levels 1 to 3 of the 203 are dropped and level 4 is at the front.
    Queue(203);
    EXPECT_EQ(service.PendingCount(), 200);
    EXPECT_EQ(stored.pending.front().Find("level")->intValue, 4);
}

TEST_F(GameStatsTest, ASignInAddsTheProgressAndSendsBatches)
{
    Queue(65);
    signedIn = true;
    Authenticated.Raise();
    // The sign-in adds one progress event to the 65, and the 66 leave as 30, 30 and 6 under a
    // single upload request.
    EXPECT_THAT(batches, ElementsAre(30, 30, 6));
    EXPECT_EQ(uploads, 1);
    EXPECT_TRUE(stored.pending.empty());
}

TEST_F(GameStatsTest, ABatchStaysUntilItIsTakenAndItsRemovalSaved)
{
    Queue(40);
    signedIn = true;
    service.RecordAll({});
    accepts = false;
    service.Flush();
    accepts = true;
    saves = false;
    service.Flush();
    // Both entries are the same first batch, once refused and once taken without its removal being
    // saved; either outcome ends the flush before the other ten events.
    EXPECT_THAT(batches, ElementsAre(30, 30));
    EXPECT_EQ(uploads, 0);
    EXPECT_EQ(service.PendingCount(), 40);
}

TEST_F(GameStatsTest, AStageEndTakesOnlyItsThreeResults)
{
    EXPECT_THAT([] { GameStatsEvents::StageEnd("Clear", 0, 0, 0); },
                ::testing::ThrowsMessage<ArgumentError>("Unknown stage_end result 'Clear'."));
    EXPECT_EQ(GameStatsEvents::StageEnd("fail", -1, 2, 3).Find("diru_grains")->intValue, 0);
}

using GameStatsRuntimeTest = StandInsTest;

TEST_F(GameStatsRuntimeTest, EventsWaitInTheSaveForASignIn)
{
    GameStatsRuntime::Record(
        [](GameStatsService& stats) { stats.RecordAll({GameStatsEvents::StageEnd("fail", 9, 2, 3)}); });
    SaveController::SaveDurably();

    KillAndLaunch();
    GameStatsRuntime::Initialize();
    Desktop::SwitchGamesAccount("Mina");
    Await(Platform::SocialManager::Initialized());
    EXPECT_THAT(Recorded("games", "stage_end"),
                ElementsAre(Json::Parse(R"({"result":"fail","diru_grains":9,"blocks_filled":2,"drag_count":3})")));
    EXPECT_EQ(Recorded("games", "progressUpdate").size(), 1u);
    EXPECT_TRUE(PlayerData::Feature<Achievements::GameStatsSaveData>().pending.empty());
}
} // namespace
} // namespace Pourwell::Achievements
