/*
 * Checks that the gold and heart counters show what the player should see, which can lag the
 * stored balance: rewards still in flight are held back until their hold is released. Each test
 * builds a counter on a canvas, changes the player's data and reads the label text back.
 */
#include "app/economy/heart_system.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "lobby/ui/ui_currency_info.h"
#include "lobby/ui/ui_lives_info.h"
#include "support/services/services_test.h"
#include "ui/reward_fly/fly_target.h"
#include "ui/reward_fly/reward_display_hold.h"

namespace Pourwell::Lobby
{
namespace
{
using CountersTest = ServicesTest;

std::string TextOf(const Component& counter, std::string_view label = "Value")
{
    return counter.Object().FindDescendant(label)->Get<Label>()->Text();
}

TEST_F(CountersTest, GoldFollowsTheBalanceLessWhatIsInFlight)
{
    auto& gold = UI_CurrencyInfo::Create(Canvas::Create("Bar").GetRect(), {{}, UI_CurrencyInfo::UsualSize});
    gold.Set();
    EXPECT_EQ(FlyTargetRegistry::Resolve(FlyTarget::Gold())->Name(), "imgIconCoin");
    const auto hold = RewardDisplayHold::Begin(100, 7, false);
    // The hold keeps back 100 of the gold: 1,200,100 - 100 = 1,200,000 until it is released.
    PlayerData::SetGold(1'200'100);
    EXPECT_EQ(TextOf(gold), "1,200,000");
    hold->Release();
    EXPECT_EQ(TextOf(gold), "1,200,100");

    gold.BeginManualDisplay(5);
    PlayerData::SetGold(70);
    EXPECT_EQ(TextOf(gold), "5");
    // Deactivating the counter withdraws it as gold's fly target and ends the manual display, so
    // on its return it shows the real 70 and not 5.
    gold.SetActive(false);
    EXPECT_FALSE(FlyTargetRegistry::Resolve(FlyTarget::Gold()));
    gold.SetActive(true);
    EXPECT_EQ(TextOf(gold), "70");
}

TEST_F(CountersTest, HeartsCountDownAndWaitForUnlimitedHeartsToLand)
{
    auto& lives = UI_LivesInfo::Create(Canvas::Create("Bar").GetRect(), {{}, UI_CurrencyInfo::UsualSize});
    lives.Set();
    HeartSystem::UseHeart();
    RunFor(2.5);
    EXPECT_EQ(TextOf(lives, "Count"), "4");
    // About 2.5 seconds into the countdown the text is near 29:57; matching only the prefix
    // tolerates a second either way.
    EXPECT_TRUE(TextOf(lives).starts_with("29:5"));

    const auto hold = RewardDisplayHold::Begin(0, 1, true);
    HeartSystem::AddHeartUnlimitedTime(180);
    RunFor(2.0);
    EXPECT_EQ(TextOf(lives, "Count"), "4");
    hold->Release();
    EXPECT_EQ(TextOf(lives, "Count"), "∞");
}

TEST_F(CountersTest, TheHeartTimerTurnsOnTheClocksSecondAsTheRefillPopupDoes)
{
    HeartSystem::UseHeart();
    // The counter is made between two of the clock's seconds, so that a tick of its own would lag the clock.
    RunFor(0.5);
    auto& lives = UI_LivesInfo::Create(Canvas::Create("Bar").GetRect(), {{}, UI_CurrencyInfo::UsualSize});
    lives.Set();
    // Comparing 150 frames in a row catches a timer that shows the right time but turns a few
    // frames late.
    for (int frame = 0; frame < 150; ++frame)
    {
        Step();
        ASSERT_EQ(TextOf(lives), HeartSystem::GetTimeNextHeartString()) << "frame " << frame;
    }
}
} // namespace
} // namespace Pourwell::Lobby
