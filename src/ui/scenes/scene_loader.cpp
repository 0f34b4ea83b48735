/*
 * Keeps one shared record of the current load: target, callbacks and ready signal. The load calls
 * write their target and callbacks before they ask Scenes to load, so that code running later can
 * read them back through the getters. The ready signal is armed by PrepareSceneInit, awaited
 * through WaitUntilSceneReady and completed by OnSceneLoadReady.
 */
#include "ui/scenes/scene_loader.h"

#include "engine/system/engine_state.h"

namespace Pourwell
{
namespace
{
struct LoaderState
{
    SceneName targetScene = SceneName::GameScene;
    SceneLoader::GameStartWork onGameStartLoading;
    std::function<void()> onSceneLoadedComplete;
    std::optional<CompletionSource<>> isSceneReady;
};

LoaderState& State()
{
    return EngineState<LoaderState>();
}

void StoreTarget(SceneName targetScene, std::function<void()> onCompleteAction)
{
    State().targetScene = targetScene;
    State().onSceneLoadedComplete = std::move(onCompleteAction);
}

// Takes the callback by value, so it lives in the coroutine frame while its task is awaited.
Task<> EnterLoadingScene(std::function<Task<>()> before)
{
    if (before)
        co_await before();
    Scenes::Load(EnumName(SceneName::LoadingScene));
}
} // namespace

void SceneLoader::LoadSceneWithLoading(SceneName targetScene, std::function<Task<>()> onLoadingLoadBefore,
                                       GameStartWork onGameStartLoading, std::function<void()> onCompleteAction)
{
    StoreTarget(targetScene, std::move(onCompleteAction));
    State().onGameStartLoading = std::move(onGameStartLoading);
    EnterLoadingScene(std::move(onLoadingLoadBefore));
}

std::shared_ptr<SceneLoad> SceneLoader::BeginSceneLoadWithoutLoading(SceneName targetScene,
                                                                     std::function<void()> onCompleteAction)
{
    StoreTarget(targetScene, std::move(onCompleteAction));
    std::shared_ptr<SceneLoad> load = Scenes::Load(EnumName(targetScene), LoadMode::Additive);
    // The scene stays inactive until the holder of the load sets this to true, as SceneTransitions
    // does under the curtain.
    if (load)
        load->allowActivation = false;
    return load;
}

void SceneLoader::LoadSceneWithoutLoading(SceneName targetScene, std::function<void()> onCompleteAction)
{
    StoreTarget(targetScene, std::move(onCompleteAction));
    Scenes::Load(EnumName(targetScene));
}

SceneName SceneLoader::TargetScene()
{
    return State().targetScene;
}

SceneLoader::GameStartWork SceneLoader::OnGameStartLoading()
{
    return State().onGameStartLoading;
}

std::function<void()> SceneLoader::OnSceneLoadedComplete()
{
    return State().onSceneLoadedComplete;
}

void SceneLoader::PrepareSceneInit()
{
    // Replaces any earlier source, so a ready signal from the previous load cannot end the next
    // wait.
    State().isSceneReady.emplace();
}

Task<> SceneLoader::WaitUntilSceneReady()
{
    return State().isSceneReady ? State().isSceneReady->GetTask() : Task<>::Completed();
}

void SceneLoader::OnSceneLoadReady()
{
    // Without an armed signal this does nothing, so a scene may report ready however it was
    // loaded.
    if (State().isSceneReady)
        State().isSceneReady->TrySetResult();
}

void SceneLoader::NotifySceneVisible(SceneName scene)
{
    SceneVisible.RaiseGuardedAs("[SceneLoader] Scene-visible callback failed", scene);
}
} // namespace Pourwell
