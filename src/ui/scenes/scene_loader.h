#pragma once

#include "app/static_event.h"
#include "base/enum.h"
#include "engine/scene/scenes.h"

namespace Pourwell
{
/// Scenes are registered and loaded under these names.
POURWELL_ENUM(SceneName, GameScene, LobbyScene, LoadingScene);

/// Remembers where a load is going and what is to run on the way, and carries the signal by which a new scene says
/// that it is ready.
class SceneLoader
{
public:
    /// Takes a share from 0 to 1.
    using ReportProgress = std::function<void(float)>;
    using GameStartWork = std::function<Task<>(ReportProgress)>;

    /// Nothing covers the scene any more.
    static inline StaticEvent<SceneName> SceneVisible;

    /// Goes to the target by way of the loading scene. Each of the callbacks may be empty.
    static void LoadSceneWithLoading(SceneName targetScene, std::function<Task<>()> onLoadingLoadBefore,
                                     GameStartWork onGameStartLoading, std::function<void()> onCompleteAction);
    /// An additive load whose activation is held back. Null for a scene that is not registered.
    static std::shared_ptr<SceneLoad> BeginSceneLoadWithoutLoading(SceneName targetScene,
                                                                   std::function<void()> onCompleteAction = {});
    static void LoadSceneWithoutLoading(SceneName targetScene, std::function<void()> onCompleteAction = {});

    static SceneName TargetScene();
    static GameStartWork OnGameStartLoading();
    static std::function<void()> OnSceneLoadedComplete();

    /// Arms a fresh ready signal.
    static void PrepareSceneInit();
    /// Done at once when no signal is armed.
    static Task<> WaitUntilSceneReady();
    static void OnSceneLoadReady();
    static void NotifySceneVisible(SceneName scene);
};
} // namespace Pourwell
