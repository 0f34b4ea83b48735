#pragma once

#include "ui/scenes/scene_loader.h"

namespace Pourwell
{
/// Changes the scene behind the diru curtain. Only one change runs at a time.
class SceneTransitions
{
public:
    static constexpr float ReadyTimeoutSeconds = 5.0f;

    /// Returns at once. beforeLoad runs under the closed curtain, while the old scene still exists. A request that
    /// comes during another change is dropped, except one that comes as the curtain drains: the player can then tap
    /// the new scene where it shows, so the first such request runs once the curtain has gone.
    static void LoadWithDiru(SceneName target, std::function<void()> beforeLoad = {});
    static bool IsInProgress();
};
} // namespace Pourwell
