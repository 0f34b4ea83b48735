/*
 * Checks the developer tools: the tap gate before the menu, the menu's remembered values, the
 * player data edits and the level jump. The edits and the jump answer with a result whose message
 * is compared word for word, so a refusal is known by its reason. Restarts in between show what
 * was really saved and not just held in memory.
 */
#include "app/dev/dev_level_navigator.h"
#include "app/dev/dev_menu_access.h"
#include "app/dev/dev_player_data_actions.h"
#include "app/economy/heart_system.h"
#include "support/services/services_test.h"

namespace Pourwell
{
namespace
{
using Core::DiruItemType;

class DevMenuAccessTest : public ServicesTest
{
protected:
    DevMenuAccessState Gate()
    {
        // The permission is asked through the fixture, so changing allowed also affects gates that
        // already exist.
        return {Core::EnginePrefsStageSourcePreferences::Shared(), [this] { return allowed; }};
    }

    /// On a new scene's control. Answers how often the menu was toggled.
    static int Tap(DevMenuAccessState gate, int taps)
    {
        int toggles = 0;
        DevMenuAccessController controller([&] { ++toggles; }, gate);
        for (int tap = 0; tap < taps; ++tap)
            controller.RegisterAccess();
        return toggles;
    }

    bool allowed = true;
};

TEST_F(DevMenuAccessTest, TwentyTapsUnlockATestDeviceForGood)
{
    EXPECT_EQ(Tap(Gate(), 19), 0);
    // Taps 20, 21 and 22 each toggle the menu, which makes 3. The 19 taps before were made on
    // another controller and are not added, or there would be more.
    EXPECT_EQ(Tap(Gate(), 22), 3);
    Restart();
    // The unlock was saved, so after a restart the first tap is enough.
    EXPECT_EQ(Tap(Gate(), 1), 1);

    allowed = false;
    // The permission outranks the saved unlock, so even a hundred taps do nothing.
    EXPECT_EQ(Tap(Gate(), 100), 0);
    EXPECT_EQ(Tap(DevMenuSharedRuntime::Current().AccessState, 100), 0);
}

TEST(DevMenuRuntimeStateTest, KeepsItsValuesInRange)
{
    DevMenuRuntimeState state;
    // An adjustment of zero is refused and leaves the value at 15.
    EXPECT_FALSE(state.TrySetTimeAdjustment(0));
    EXPECT_EQ(state.TimeAdjustmentSeconds(), 15);
    // A scroll below the range is pulled up to 0, while an entry that was never set reads as 1.
    state.SetScroll(2, -0.2f);
    EXPECT_EQ(state.GetScroll(2), 0.0f);
    EXPECT_EQ(state.GetScroll(3), 1.0f);
}

using DevActionsTest = ServicesTest;

TEST_F(DevActionsTest, EditsAreCheckedAndSaved)
{
    DevPlayerDataActions actions;
    EXPECT_EQ(actions.SetGold(-1).Message, "골드는 0 이상이어야 합니다");
    EXPECT_EQ(actions.SetHeart(6).Message, "하트는 0에서 5 사이여야 합니다");
    EXPECT_EQ(actions.SetItemCount(DiruItemType::FreezeTimer, 9).Message, "FreezeTimer 수량을 9로 변경했습니다");
    EXPECT_TRUE(actions.SetItemCount(DiruItemType::FreezeTimer, 4).Succeeded);
    EXPECT_TRUE(actions.SetGold(77).Succeeded);
    EXPECT_TRUE(actions.SetHeart(1).Succeeded);
    EXPECT_TRUE(actions.SetAdsRemoved(true).Succeeded);

    Restart();
    // Hearts are brought up to date first, so a refill that was wrongly due would show up as more
    // than 1.
    HeartSystem::RefreshHeart();
    EXPECT_EQ(PlayerData::Gold(), 77);
    EXPECT_EQ(PlayerData::Heart(), 1);
    EXPECT_EQ(PlayerData::DiruItemFreezeTimer(), 4);
    EXPECT_TRUE(PlayerData::AdsRemove());
}

TEST_F(DevActionsTest, AFailedSaveIsAnsweredAndTheEditStays)
{
    FailSaves();
    EXPECT_EQ(DevPlayerDataActions().SetGold(5).Message, "골드를 저장하지 못했습니다");
    // Only the save failed: the new amount stays in memory, and the caller learns of the failure
    // from the message.
    EXPECT_EQ(PlayerData::Gold(), 5);
    EXPECT_TRUE(TakeError("[DevMenu] 플레이어 데이터 저장 실패: "));
}

TEST_F(DevActionsTest, AJumpLeavesItsLevelForOneStage)
{
    bool hasHeart = false;
    int launched = 0;
    const DevLevelNavigator navigator{[](int level) { return level <= 20; }, [&](int level) { launched = level; },
                                      [&] { return hasHeart; }};
    DevLevelNavigationState& state = DevLevelNavigationState::Current();
    EXPECT_EQ(navigator.MoveToLevel(0).Message, "레벨 0은 유효하지 않습니다");
    // There is no heart at this point either, yet the missing level data is reported, so the heart
    // is checked last. None of the three refusals may leave a pending jump behind.
    EXPECT_EQ(navigator.MoveToLevel(21).Message, "레벨 21 데이터를 열 수 없습니다");
    EXPECT_EQ(navigator.MoveToLevel(12).Message, "하트가 없어 이동할 수 없습니다");
    EXPECT_FALSE(state.TryConsume());

    hasHeart = true;
    EXPECT_TRUE(navigator.MoveToLevel(12).Succeeded);
    EXPECT_EQ(launched, 12);
    // The jump is handed out once. The second call finds nothing, so the stage after it is an
    // ordinary one.
    EXPECT_EQ(state.TryConsume(), 12);
    EXPECT_FALSE(state.TryConsume());
}
} // namespace
} // namespace Pourwell
