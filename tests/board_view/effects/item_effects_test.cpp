/*
 * Plays the effects of the board's items on a simulated clock and checks when they call back, when
 * they end and what they show in between. Most tests add a player to a host object, start it and
 * run frames until it reports that it has stopped. Callbacks note the time at which they run, so
 * both their order and their timing can be read afterwards. The freeze effect has a fixture of its
 * own, with a screen, a button and a timer for it to play between.
 */
#include "board_view/effects/diru_item_config.h"
#include "board_view/effects/freeze_timer_vfx_player.h"
#include "board_view/effects/hammer_item_vfx_player.h"
#include "board_view/effects/magnet_item_vfx_player.h"
#include "board_view/effects/target_focus_overlay.h"
#include "board_view/effects/vacuum_item_vfx_player.h"
#include "engine/system/failed_lookups.h"
#include "engine/system/resources.h"
#include "support/engine/canvas_test.h"

namespace Pourwell::View
{
namespace
{
// The tolerance for times: an event is seen on a frame, not between frames, and two frames of 1/60
// s last 0.0333 s.
constexpr float TwoFrames = 0.035f;

class ItemEffectsTest : public CanvasTest
{
protected:
    /// A callback that notes when it is called.
    std::function<void()> Moment()
    {
        // Every callback writes to the same list, so its length tells how many ran and its order
        // tells which came first.
        return [this] { _moments.push_back(Time::Now()); };
    }

    SceneObject& _host = SceneObject::Create("Effects");
    std::vector<float> _moments;
};

TEST_F(ItemEffectsTest, TheWandStrikesOnceAndStaysForItsLifetime)
{
    auto& player = _host.Add<HammerItemVfxPlayer>();
    player.Play({2.0f, 3.0f}, Moment());
    // Fails if the effect has not ended within the time allowed, which keeps the checks below from
    // reading a half-played one.
    ASSERT_TRUE(RunUntil([&] { return !player.IsPlaying(); }));

    ASSERT_EQ(_moments.size(), 1u);
    EXPECT_NEAR(_moments[0], 0.9f, TwoFrames);
    EXPECT_NEAR(Time::Now(), 2.5f, TwoFrames);
    EXPECT_TRUE(FailedLookups::All().empty());
}

TEST_F(ItemEffectsTest, WithoutAWandTheItemIsStillAppliedAndTheFaultLoggedOnce)
{
    // Replaces the configuration with an empty one before the player exists, so that it finds no
    // wand to show.
    Resources::Override(DiruItemConfigSO::ResourcePath, "{}");
    auto& player = _host.Add<HammerItemVfxPlayer>();
    player.Play({}, Moment());
    player.Play({}, Moment());

    // No frame has run, so both callbacks came from within Play itself. The item's action must not
    // wait for an effect that cannot be shown.
    EXPECT_EQ(_moments.size(), 2u);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(ItemEffectsTest, TheVacuumCallsBackAtEachStageAndItsIntakeFollowsIt)
{
    auto& player = _host.Add<VacuumItemVfxPlayer>();
    player.Play({0.0f, 4.0f}, {}, 1.3f, 0.4f, Moment(), Moment(), Moment());
    // One second lies between the first callback and the second, while the intake is in use. Once
    // the effect has ended there is no position to give.
    RunFor(1.0);
    EXPECT_LT(Distance(player.TryGetIntakeWorldPosition().value(), {-0.544f, 3.232f}), 0.001f);
    ASSERT_TRUE(RunUntil([&] { return !player.IsPlaying(); }));

    ASSERT_EQ(_moments.size(), 3u);
    EXPECT_NEAR(_moments[0], 0.3f, TwoFrames);
    EXPECT_NEAR(_moments[1], 1.7f, TwoFrames);
    // The third callback follows the second by the 0.4 s passed to Play.
    EXPECT_NEAR(_moments[2], 2.1f, TwoFrames);
    EXPECT_NEAR(Time::Now(), 2.55f, TwoFrames);
    EXPECT_FALSE(player.TryGetIntakeWorldPosition());
    for (const auto& [seconds, loops] : {std::pair(0.0f, 2), {0.25f, 2}, {0.35f, 4}, {1.3f, 14}})
        EXPECT_EQ(VacuumItemVfxPlayer::WobbleLoops(seconds), loops) << seconds;
}

TEST_F(ItemEffectsTest, TheShovelEntersDigsHopsAndLeaves)
{
    // The first sweep goes right from 0.19 s to 0.49 s, the second left on the row above from 0.79
    // s to 1.09 s. The 0.3 s between them are the hop.
    const std::vector<ShovelSweepPath> sweeps{{{0.0f, 0.0f}, {2.0f, 0.0f}, 0.19f, 0.49f},
                                              {{2.0f, 1.0f}, {0.0f, 1.0f}, 0.79f, 1.09f}};
    // One moment from each phase: entering, still transparent; digging along the first sweep;
    // hopping, already turned to the left; and leaving, half faded.
    const std::vector<std::pair<float, ShovelPose>> cases{{0.0f, {{-0.2f, 0.45f}, -18.0f, 0.0f, true}},
                                                          {0.35f, {{1.0f, -0.08f}, -4.0f, 1.0f, true}},
                                                          {0.651f, {{2.2f, 0.807f}, -18.0f, 1.0f, false}},
                                                          {1.25f, {{-0.2f, 1.125f}, 38.0f, 0.5f, false}}};
    for (const auto& [time, expected] : cases)
    {
        SCOPED_TRACE(time);
        const ShovelPose pose = MagnetItemVfxPlayer::EvaluatePose(sweeps, time);
        EXPECT_LT(Distance(pose.tipPosition, expected.tipPosition), 0.002f);
        EXPECT_NEAR(pose.angleDegrees, expected.angleDegrees, 0.01f);
        EXPECT_NEAR(pose.alpha, expected.alpha, 0.001f);
        EXPECT_EQ(pose.movingRight, expected.movingRight);
    }

    auto& player = _host.Add<MagnetItemVfxPlayer>();
    player.PlaySweeps(sweeps);
    ASSERT_TRUE(RunUntil([&] { return !player.IsPlaying(); }));
    // The shovel needs 0.26 s after the last sweep ends at 1.09 s to leave.
    EXPECT_NEAR(Time::Now(), 1.35f, TwoFrames);
}

TEST_F(ItemEffectsTest, TheDimFollowsTheCamera)
{
    auto& camera = SceneObject::Create("Camera").Add<Camera>();
    auto& overlay = _host.Add<TargetFocusOverlay>();
    overlay.Bind(camera, Color::Black());
    EXPECT_FALSE(_host.IsActiveSelf());

    overlay.SetVisible(true);
    // The camera moves and widens after the dim is shown, so a size fixed at that moment would
    // fall short. The step lets the overlay catch up.
    camera.Object().SetPosition({30.0f, 8.0f});
    camera.SetHalfHeight(12.0f);
    Step();
    const Rect dim = _host.Get<WorldSprite>()->WorldBounds();
    // Both are upright rectangles, so holding two opposite corners means holding the whole view.
    EXPECT_TRUE(dim.Contains(camera.View().Min()) && dim.Contains(camera.View().Max()));
}

class FreezeEffectTest : public CanvasTest
{
protected:
    void Freeze()
    {
        // The frozen state is set before the effect starts, as the plate depends on both.
        _player.SetFrozen(true);
        _player.Play(_button, _timer);
    }

    // Declared first because the members below are created from it, and members are initialised in
    // the order of their declaration.
    UiRect& _screen = UiRect::Create("Hud").Place({}, {1080.0f, 1920.0f});
    FreezeTimerVfxPlayer& _player = _screen.Add<FreezeTimerVfxPlayer>();
    UiRect& _button = _screen.CreateChild("Button").Place({-300.0f, -800.0f}, {});
    UiRect& _timer = _screen.CreateChild("Timer").Place({0.0f, 800.0f}, {});
};

TEST_F(FreezeEffectTest, ThePlateWaitsForTheWaveAndTheFrameFadesEvenWhileTheGameIsPaused)
{
    // With the scale at 0 game time stands still, so the effect has to advance on unscaled time to
    // get anywhere.
    Time::SetScale(0.0f);
    Freeze();
    RunFor(0.1);
    EXPECT_TRUE(_player.IsScreenFrameVisible());
    EXPECT_FALSE(_player.IsOverlayVisible());
    RunFor(1.2);
    EXPECT_TRUE(_player.IsOverlayVisible());
    EXPECT_FALSE(_player.IsPlaying());

    // The plate goes at once, while the frame is still fading 0.15 s later.
    _player.SetFrozen(false);
    EXPECT_FALSE(_player.IsOverlayVisible());
    RunFor(0.15);
    EXPECT_TRUE(_player.IsScreenFrameVisible());
    // Repeating the call in the middle of the fade must not restart it: the frame is gone after
    // 0.15 + 0.15 = 0.3 s in total.
    _player.SetFrozen(false);
    RunFor(0.15);
    EXPECT_FALSE(_player.IsScreenFrameVisible());
}

TEST_F(FreezeEffectTest, AFreezeThatEndsEarlyNeverShowsThePlateNorHidesTheNextFrame)
{
    Freeze();
    RunFor(0.1);
    _player.SetFrozen(false);
    // Watches the 0.2 s after the early end, in which a wave still on its way could otherwise
    // bring up the plate.
    EXPECT_FALSE(RunUntil([&] { return _player.IsOverlayVisible(); }, 0.2));

    // Freezes again 0.2 s after the first one ended, when its fade may still be running. That fade
    // must not go on to hide the new frame.
    Freeze();
    RunFor(1.0);
    EXPECT_TRUE(_player.IsScreenFrameVisible());
}
} // namespace
} // namespace Pourwell::View
