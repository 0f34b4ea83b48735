/*
 * Drives scene changes behind the curtain and checks what is loaded, reported and touchable at
 * each stage. A request closes the curtain, runs its callback under cover, replaces the scene,
 * waits for the ready signal and then drains. HoldsBoard tells the covered stage from the draining
 * one, and IsInProgress spans both. Touch blocking is measured by hit tests over a grid of points,
 * and the fixture collects the scenes reported visible.
 */
#include "engine/canvas/ui_input.h"
#include "engine/render/screen.h"
#include "support/engine/canvas_test.h"
#include "ui/scenes/scene_transitions.h"
#include "ui/scenes/ui_diru_transition.h"
#include "ui/screen_templates.h"

namespace Pourwell
{
namespace
{
class SceneTransitionsTest : public CanvasTest
{
protected:
    SceneTransitionsTest()
    {
        RegisterScreens<UI_DiruTransition>();
        // This scene signals that it is ready as it loads. LobbyScene below never does, which is
        // what the timeout test relies on.
        Scenes::Register("GameScene", [](Scene&) { SceneLoader::OnSceneLoadReady(); });
        Scenes::Register("LobbyScene", [](Scene&) {});
        SceneLoader::SceneVisible.Add([this](SceneName scene) { visible.push_back(scene); });
    }

    static bool IsBlocked(Vec2 point = {5.0f, 5.0f}) { return static_cast<bool>(UiInput::HitTest(point)); }

    /// Of points spread over the whole screen, how many the curtain takes. Rows count up from the bottom.
    static int BlockedPoints()
    {
        int blocked = 0;
        for (int row = 0; row < GridRows; ++row)
        {
            for (int column = 0; column < GridColumns; ++column)
                blocked += IsBlocked(GridPoint(column, row)) ? 1 : 0;
        }
        return blocked;
    }

    static Vec2 GridPoint(int column, int row)
    {
        // On a screen of 1080 by 1920 a cell is 120 by 120, so cell (0, 0) is sampled at (60, 60)
        // and cell (4, 15) at (540, 1860).
        const Vec2 cell = Screen::Size() / Vec2{GridColumns, GridRows};
        return cell * Vec2{static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f};
    }

    static constexpr int GridColumns = 9;
    static constexpr int GridRows = 16;
    static constexpr int GridPoints = GridColumns * GridRows;
    // A fatal assertion leaves just this function, so a test that calls it goes on to its own
    // checks even after a timeout.
    void Finish() { ASSERT_TRUE(RunUntil(std::not_fn(SceneTransitions::IsInProgress))); }

    std::vector<SceneName> visible;
};

TEST_F(SceneTransitionsTest, ReplacesAFrozenSceneUnderTheCoverAndDropsASecondRequest)
{
    Time::SetScale(0.0f);
    const Ref<SceneObject> old = SceneObject::Create("Old");
    bool ranUnderCover = false;
    // The callback has to see the curtain holding and the old object still active, which places it
    // after the closing and before the replacement.
    SceneTransitions::LoadWithDiru(SceneName::GameScene,
                                   [&] { ranUnderCover = UI_DiruTransition::HoldsBoard() && old->IsActiveSelf(); });
    SceneTransitions::LoadWithDiru(SceneName::LobbyScene, [] { ADD_FAILURE(); });
    RunFor(0.8);
    EXPECT_FALSE(UI_DiruTransition::HoldsBoard());
    Finish();

    EXPECT_TRUE(ranUnderCover);
    EXPECT_FALSE(old);
    EXPECT_FALSE(IsBlocked());
    // The test froze time itself, so the transition must have set the scale back to 1.
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_EQ(visible, std::vector{SceneName::GameScene});

    SceneTransitions::LoadWithDiru(SceneName::GameScene);
    Finish();
    EXPECT_EQ(Scenes::Loaded().size(), 1u);
}

TEST_F(SceneTransitionsTest, ATouchReachesWhatTheDrainingCurtainHasUncoveredAndNothingBefore)
{
    const Ref<SceneObject> old = SceneObject::Create("Old");
    SceneTransitions::LoadWithDiru(SceneName::GameScene);
    // While it closes, the old scene takes nothing, even where no grain has come yet.
    Step();
    EXPECT_EQ(BlockedPoints(), GridPoints);
    ASSERT_TRUE(RunUntil(std::not_fn(UI_DiruTransition::HoldsBoard)));
    EXPECT_EQ(BlockedPoints(), GridPoints) << "the new scene is still behind the whole curtain";

    // It sinks first at the top, in the middle, and goes last from the lower corners.
    const Vec2 topMiddle = GridPoint(GridColumns / 2, GridRows - 1);
    const Vec2 lowerCorner = GridPoint(0, 0);
    std::vector<int> blocked;
    while (SceneTransitions::IsInProgress())
    {
        blocked.push_back(BlockedPoints());
        // The order is checked as an implication: in a frame where the lower corner is free, the
        // top middle must be free as well.
        if (!IsBlocked(lowerCorner))
            EXPECT_FALSE(IsBlocked(topMiddle));
        Step();
    }
    // Equal neighbours count as sorted, so frames that uncover no further point are accepted.
    EXPECT_TRUE(std::ranges::is_sorted(blocked, std::greater{})) << "what is uncovered stays uncovered";
    // A quarter of the 144 points is 36, so some frame must have between 1 and 35 points blocked.
    EXPECT_TRUE(std::ranges::any_of(blocked, [](int count) { return 0 < count && count < GridPoints / 4; }))
        << "the last grains take only the touches on them";
    EXPECT_EQ(BlockedPoints(), 0);
}

TEST_F(SceneTransitionsTest, ARequestMadeAsTheCurtainDrainsRunsOnceItHasGoneAndOnlyTheFirst)
{
    SceneTransitions::LoadWithDiru(SceneName::GameScene);
    ASSERT_TRUE(RunUntil(std::not_fn(UI_DiruTransition::HoldsBoard)));
    // The player taps a button of the new scene where it already shows: a retry, say.
    bool ranUnderCover = false;
    // The callback runs later, under the next cover, and writes to a local, so the test must wait
    // for it before returning.
    SceneTransitions::LoadWithDiru(SceneName::GameScene, [&] { ranUnderCover = UI_DiruTransition::HoldsBoard(); });
    SceneTransitions::LoadWithDiru(SceneName::LobbyScene, [] { ADD_FAILURE(); });
    EXPECT_TRUE(Logged("LobbyScene 요청을 무시한다"));
    ASSERT_TRUE(RunUntil([this] { return visible.size() == 2; }));

    EXPECT_TRUE(ranUnderCover);
    EXPECT_EQ(visible, (std::vector{SceneName::GameScene, SceneName::GameScene}));
    Finish();
    EXPECT_EQ(Scenes::Loaded().size(), 1u);
}

TEST_F(SceneTransitionsTest, ASceneThatNeverSignalsIsUncoveredAfterFiveSeconds)
{
    SceneTransitions::LoadWithDiru(SceneName::LobbyScene);
    RunFor(5.3);
    // The cover still holds 5.3 s after the request, and the scene has been reported visible by
    // 6.3 s.
    EXPECT_TRUE(UI_DiruTransition::HoldsBoard());
    RunFor(1.0);
    EXPECT_EQ(visible, std::vector{SceneName::LobbyScene});
    EXPECT_TRUE(Logged("5초 안에"));
}

TEST_F(SceneTransitionsTest, AFailureLiftsTheCover)
{
    SceneTransitions::LoadWithDiru(SceneName::GameScene, [] { throw IoError("broken"); });
    Finish();
    EXPECT_TRUE(TakeError("broken"));
    EXPECT_FALSE(IsBlocked());
    EXPECT_FALSE(UI_DiruTransition::HoldsBoard());

    // A second request shows that the failure left no transition in progress that would swallow
    // it.
    SceneTransitions::LoadWithDiru(SceneName::GameScene);
    Finish();
    EXPECT_EQ(Scenes::Loaded().size(), 1u);
}
} // namespace
} // namespace Pourwell
