/*
 * Checks that a stage's first clear earns season pass keys and that clearing it again earns none.
 * The constructor first passes the online gate with a check that answers yes.
 */
#include "events/season_pass/season_pass_runtime.h"
#include "game_scene/results/stage_recorder.h"
#include "server/session/online_play_runtime.h"
#include "support/scenes/stage_test.h"

namespace Pourwell::Game
{
namespace
{
using SeasonPass::SeasonPassRuntime;

struct SeasonPassStageTest : StageTest
{
    SeasonPassStageTest()
    {
        Server::OnlinePlayCoordinator(Server::OnlinePlayRuntime::Gate())
            .ValidateAsync(true, [](std::stop_token) -> Task<bool> { co_return true; }, {});
        Step();
    }
};

TEST_F(SeasonPassStageTest, AFirstClearEarnsKeysBeforeTheClearLevelRises)
{
    // At 35 the pass is unlocked and stage 36 is the next new one. The keys must be counted while
    // the stored level is still 35; after it rises to 36, the same stage counts as repeated.
    PlayerData::SetClearLevel(35);
    ASSERT_TRUE(SeasonPassRuntime::Refresh().IsUnlocked);
    Play(36);
    Stage().Get<StageRecorder>().RecordClear();
    EXPECT_GT(SeasonPassRuntime::Refresh().TotalKeys, 0);
    EXPECT_EQ(PlayerData::ClearLevel(), 36);

    const int keys = SeasonPassRuntime::Refresh().TotalKeys;
    Play(36);
    Stage().Get<StageRecorder>().RecordClear();
    EXPECT_EQ(SeasonPassRuntime::Refresh().TotalKeys, keys) << "a stage cleared again earns nothing";
}
} // namespace
} // namespace Pourwell::Game
