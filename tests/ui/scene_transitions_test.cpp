#include "engine/canvas/ui_input.h"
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
        Scenes::Register("GameScene", [](Scene&) { SceneLoader::OnSceneLoadReady(); });
        Scenes::Register("LobbyScene", [](Scene&) {});
        SceneLoader::SceneVisible.Add([this](SceneName scene) { visible.push_back(scene); });
    }

    static bool IsBlocked() { return static_cast<bool>(UiInput::HitTest({5.0f, 5.0f})); }
    void Finish() { ASSERT_TRUE(RunUntil(std::not_fn(SceneTransitions::IsInProgress))); }

    std::vector<SceneName> visible;
};

TEST_F(SceneTransitionsTest, ReplacesAFrozenSceneUnderTheCoverAndDropsASecondRequest)
{
    Time::SetScale(0.0f);
    const Ref<SceneObject> old = SceneObject::Create("Old");
    bool ranUnderCover = false;
    SceneTransitions::LoadWithDiru(SceneName::GameScene,
                                   [&] { ranUnderCover = UI_DiruTransition::HoldsBoard() && old->IsActiveSelf(); });
    SceneTransitions::LoadWithDiru(SceneName::LobbyScene, [] { ADD_FAILURE(); });
    RunFor(0.8);
    EXPECT_TRUE(IsBlocked());
    EXPECT_FALSE(UI_DiruTransition::HoldsBoard());
    Finish();

    EXPECT_TRUE(ranUnderCover);
    EXPECT_FALSE(old);
    EXPECT_FALSE(IsBlocked());
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_EQ(visible, std::vector{SceneName::GameScene});

    SceneTransitions::LoadWithDiru(SceneName::GameScene);
    Finish();
    EXPECT_EQ(Scenes::Loaded().size(), 1u);
}

TEST_F(SceneTransitionsTest, ASceneThatNeverSignalsIsUncoveredAfterFiveSeconds)
{
    SceneTransitions::LoadWithDiru(SceneName::LobbyScene);
    RunFor(5.3);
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

    SceneTransitions::LoadWithDiru(SceneName::GameScene);
    Finish();
    EXPECT_EQ(Scenes::Loaded().size(), 1u);
}
} // namespace
} // namespace Pourwell
