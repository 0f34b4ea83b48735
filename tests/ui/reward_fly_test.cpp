/*
 * Flies reward sprites to a gold counter on a test canvas and checks when they start, land and
 * report. RewardFlyTest registers its counter as the gold target, RewardFlyPlan turns a reward
 * into requests, and RewardFly plays them, with one callback for arrivals and one for the end. The
 * tests advance time with RunFor, so their figures hold only for the present flight timings.
 */
#include "engine/canvas/ui_tween.h"
#include "engine/scene/scenes.h"
#include "support/engine/canvas_test.h"
#include "ui/effects/ui_sprite_spawner.h"
#include "ui/reward_fly/reward_display_hold.h"
#include "ui/reward_fly/reward_fly_layer.h"

namespace Pourwell
{
namespace
{
using Core::DiruItemType;

class RewardFlyTest : public CanvasTest
{
protected:
    // The members below are initialised before this body runs, so the counter already exists when
    // it is registered.
    RewardFlyTest() { FlyTargetRegistry::Register(FlyTarget::Gold(), counter); }

    UiRect& root = Canvas::Create("Screen").GetRect();
    UiRect& counter = root.CreateChild("Gold").Place({-400.0f, 800.0f}, {100.0f, 100.0f});
    bool done = false;
};

TEST_F(RewardFlyTest, TheCounterHoldsUntilTheCoinsArriveEvenWhileTimeStandsStill)
{
    Time::SetScale(0.0f);
    std::vector<int> held;
    RewardDisplayHold::Changed.Add([&] { held.push_back(RewardDisplayHold::HeldGold()); });
    const auto hold = RewardDisplayHold::Begin(3000, RewardFlyPlan::SpriteCountForGold(3000), false);
    RewardFly::Play(
        root, RewardFlyPlan::ForRewardDisplay({.Gold = 3000}), [hold] { hold->Release(); },
        [hold](const RewardFlyRequest& request) { hold->OnArrived(request); });
    RunFor(1.05);
    EXPECT_EQ(held, std::vector{3000});
    EXPECT_TRUE(RewardFlyLayer::IsFlying());

    RunFor(0.7);
    Mesh lastCoin;
    const Ref<UI_SpriteSpawner> spawner = Scenes::FindFirst<UI_SpriteSpawner>();
    spawner->FillMesh(lastCoin);
    ASSERT_EQ(lastCoin.vertices.size(), 4u);
    EXPECT_TRUE(counter.ContainsScreenPoint(spawner->GetRect().LocalToScreen(lastCoin.Bounds().Center())));

    RunFor(0.2);
    // Begin reports 3000, six arrivals take off 500 each, and the release at the end reports 0 a
    // second time.
    EXPECT_EQ(held, (std::vector{3000, 2500, 2000, 1500, 1000, 500, 0, 0}));
    EXPECT_FALSE(RewardFlyLayer::IsFlying());
    EXPECT_NEAR(counter.Object().LocalScale().x, 1.0f, 1e-4f);
}

TEST_F(RewardFlyTest, AnItemFallsBackToTheGoldCounterAndWhatHasNoCounterIsSkipped)
{
    RewardFly::Play(root, RewardFlyPlan::ForRewardDisplay({.UnlimitedHeartMinutes = 30}), [this] { done = true; });
    // With nothing to fly, the end callback has run before Play returns. The exchange also resets
    // the flag for the flight below.
    EXPECT_TRUE(std::exchange(done, false));

    int arrivals = 0;
    const Reward reward{.Gold = 1, .Items = {{DiruItemType::Split, 25}, {DiruItemType::Vacuum, 0}}};
    RewardFly::Play(
        root, RewardFlyPlan::ForRewardDisplay(reward), [this] { done = true; },
        [&](const RewardFlyRequest&) { ++arrivals; });
    // The target goes while the flight is under way, yet the arrivals and the end must still be
    // reported.
    counter.Object().Destroy();
    RunFor(1.95);
    EXPECT_FALSE(done) << "The third request starts 0.24 s late.";
    RunFor(0.2);
    EXPECT_TRUE(done);
    EXPECT_EQ(arrivals, 5 + 10 + 1);
    EXPECT_FALSE(FlyTargetRegistry::Resolve(FlyTarget::Gold()));
}

TEST_F(RewardFlyTest, WaitsForAMovingTarget)
{
    UiTween::MoveX(counter, 400.0f, 1.0f).Ease(Ease::Linear);
    RewardFly::PlayToWhenTargetSettles(root, RewardFlyPlan::ForHeart(2, RewardIcons().heart), counter);
    RunFor(0.9);
    EXPECT_FALSE(Scenes::FindFirst<UI_SpriteSpawner>());
    EXPECT_TRUE(RewardFlyLayer::IsFlying());
    RunFor(0.3);
    // The counter comes to rest 400 right of the middle, so 540 + 400 = 940 on a canvas 1080 wide.
    // Aiming at its starting place would give 140.
    EXPECT_NEAR(Scenes::FindFirst<UI_SpriteSpawner>()->Object().Find("End")->Position().x, 940.0f, 0.5f);
}
} // namespace
} // namespace Pourwell
