/*
 * Drives the stage transitions frame by frame and checks when their completion callback fires and
 * what state they leave behind. The callbacks share one counter, so a test reads both the elapsed
 * time and the number of completions from it. Scaled time stands still, so the transitions have to
 * advance on the unscaled clock. Several cases also end a transition early, by destroying its
 * component, destroying its host or cancelling it, and check whether a callback still comes.
 */
#include "board_view/backdrop/camera_locked_backdrop.h"
#include "board_view/effects/deep_board_transition_view.h"
#include "board_view/effects/difficulty_intro_player.h"
#include "board_view/effects/stage_entry_transition_view.h"
#include "engine/animation/particle_emitter.h"
#include "engine/scene/templates.h"
#include "engine/system/failed_lookups.h"
#include "support/services/services_test.h"

namespace Pourwell::View
{
namespace
{
using Core::StageDifficulty;

class StageTransitionsTest : public ServicesTest
{
protected:
    StageTransitionsTest() { Time::SetScale(0.0f); }

    std::function<void()> Count()
    {
        return [this] { ++_calls; };
    }

    StageEntryTransitionView& BeginEntry()
    {
        return StageEntryTransitionView::Begin(
            _host, {-0.5f, -0.5f, 6.0f, 8.0f}, {_actor}, {}, 1, [this] { return _held; }, Count());
    }

    // Samples the counter on entry, so it measures up to the next callback and must be called
    // before the transition ends. Time moves in whole frames, hence the tolerances where the
    // result is compared.
    float SecondsUntilCalled()
    {
        const float start = Time::UnscaledNow();
        const int before = _calls;
        RunUntil([&] { return _calls > before; });
        return Time::UnscaledNow() - start;
    }

    SceneObject& _host = SceneObject::Create("Host");
    SceneObject& _actor = SceneObject::Create("Actor");
    bool _held = false;
    int _calls = 0;
};

TEST_F(StageTransitionsTest, AnEntryWaitsForTheCurtainAndOnlyTheFirstIsGrand)
{
    _actor.SetPosition({2.0f, 3.0f});
    _held = true;
    BeginEntry();
    RunFor(3.0);
    EXPECT_EQ(_actor.LocalScale().x, 0.0f);

    // The 3 s spent held do not count towards the entry: its full 1.36 s run from here.
    _held = false;
    EXPECT_NEAR(SecondsUntilCalled(), 1.36f, 0.02f);
    EXPECT_FALSE(_host.Get<StageEntryTransitionView>());

    BeginEntry();
    EXPECT_TRUE(RunUntil([&] { return _actor.Position().y > 3.3f; }, 1.0));
    EXPECT_TRUE(RunUntil([&] { return _actor.LocalScale().x > 1.1f; }, 1.0));
    SecondsUntilCalled();
    EXPECT_EQ(_actor.Position(), (Vec2{2.0f, 3.0f}));
    EXPECT_EQ(_actor.LocalScale().x, 1.0f);

    // The third entry takes 1.06 s, 0.3 s less than the first.
    BeginEntry();
    EXPECT_NEAR(SecondsUntilCalled(), 1.06f, 0.02f);
    EXPECT_EQ(_calls, 3);
}

TEST_F(StageTransitionsTest, SlowFramesDoNotSkipAnEntryAndDestroyingItSettlesOnce)
{
    StageEntryTransitionView& entry = BeginEntry();
    // Ten frames of 0.5 s make 5 s, far beyond the 1.36 s of an undisturbed entry, yet the actor
    // is still at scale 0. A long frame must therefore count for much less than its real length.
    for (int frame = 0; frame < 10; ++frame)
        FrameLoop::Step(0.5);
    EXPECT_EQ(_actor.LocalScale().x, 0.0f);

    entry.DestroyComponent();
    RunFor(2.0);
    EXPECT_EQ(_actor.LocalScale().x, 1.0f);
    EXPECT_EQ(_calls, 1);
}

TEST_F(StageTransitionsTest, TheBackdropStandsStillOnScreenDuringAPan)
{
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    _actor.SetPosition({1.0f, 2.0f});
    const Vec2 onScreen = camera.WorldToScreen(_actor.LocalToWorld({1.0f, 1.0f}));
    // The x sizes of both boards add up, 4 + 3 = 7, and the sign is negative because the camera is
    // put at this offset at once and pans from there.
    const Vec2 offset = DeepBoardTransitionMath::PanOffset(Core::DeepBoardDirection::Right, {4.0f, 8.0f}, {3.0f, 5.0f});
    EXPECT_EQ(offset, (Vec2{-7.0f, 0.0f}));

    CameraLockedBackdrop& lock = CameraLockedBackdrop::Attach(_actor, camera);
    DeepBoardTransitionView::PanCamera(_host, camera, offset, 8.0f, Count());
    EXPECT_EQ(camera.Object().Position(), offset);
    Step(18);
    EXPECT_NEAR(camera.HalfHeight(), 6.5f, 0.3f);
    // The point lies off the actor's centre, so it stays put only if the backdrop follows the zoom
    // as well as the camera's position.
    EXPECT_LT(Distance(camera.WorldToScreen(_actor.LocalToWorld({1.0f, 1.0f})), onScreen), 0.01f);

    EXPECT_NEAR(SecondsUntilCalled(), 0.3f, 0.03f);
    lock.Release();
    EXPECT_EQ(camera.HalfHeight(), Camera::DefaultHalfHeight);
    EXPECT_EQ(_actor.Position(), (Vec2{1.0f, 2.0f}));
}

TEST_F(StageTransitionsTest, AWaitDoesNotCallBackOnceItsHostIsGone)
{
    DeepBoardTransitionView::Wait(_host, 0.6f, Count());
    EXPECT_NEAR(SecondsUntilCalled(), 0.6f, 0.03f);

    DeepBoardTransitionView::Wait(_host, 0.6f, Count());
    _host.Destroy();
    RunFor(1.0);
    EXPECT_EQ(_calls, 1);
}

TEST_F(StageTransitionsTest, OnlyHardStagesHaveAnIntroAndACancelledOneStaysSilent)
{
    EXPECT_FALSE(DifficultyIntroPlayer::Play(_host, StageDifficulty::Normal, Count()));

    const Ref<DifficultyIntroPlayer> intro = DifficultyIntroPlayer::Play(_host, StageDifficulty::VeryHard, Count());
    EXPECT_TRUE(intro->Object().Find("Super Hard Level")->IsActiveSelf());
    EXPECT_FALSE(intro->Object().Find("Hard Level")->IsActiveSelf());
    EXPECT_NEAR(SecondsUntilCalled(), 2.7f, 0.1f);
    EXPECT_FALSE(intro);

    // Waiting 7 s outlasts the longest intro, 6 s, so a callback that was merely late would still
    // raise the count above 1.
    DifficultyIntroPlayer::Play(_host, StageDifficulty::Hard, Count())->Cancel();
    RunFor(7.0);
    EXPECT_EQ(_calls, 1);
    EXPECT_EQ(FailedLookups::All(), std::vector<std::string>());
}

TEST_F(StageTransitionsTest, AnIntroLastsWithinItsBoundsWhateverItsParticlesDo)
{
    // Replaces the prefab with one whose hard variant has no particles and whose very hard variant
    // loops for ever, which brings out the lower bound of 0.25 s and the upper bound of 6 s.
    Templates::Register(DifficultyIntroPlayer::PrefabPath, [](SceneObject& root) {
        root.CreateChild("Hard Level");
        root.CreateChild("Super Hard Level").Add<ParticleEmitter>().Settings().loop = true;
    });
    DifficultyIntroPlayer::Play(_host, StageDifficulty::Hard, Count());
    EXPECT_NEAR(SecondsUntilCalled(), 0.25f, 0.03f);
    DifficultyIntroPlayer::Play(_host, StageDifficulty::VeryHard, Count());
    EXPECT_NEAR(SecondsUntilCalled(), 6.0f, 0.03f);
}
} // namespace
} // namespace Pourwell::View
