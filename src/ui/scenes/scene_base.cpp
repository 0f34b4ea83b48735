/*
 * Runs a scene's set-up once, whether the start routine or a direct call reaches Initialize first.
 */
#include "ui/scenes/scene_base.h"

#include "app/root/game_services.h"
#include "engine/scene/scenes.h"
#include "engine/tasks/wait.h"

namespace Pourwell
{
bool SceneBase::Initialize()
{
    // The flag is set before the work, so a nested call returns false.
    if (std::exchange(_initialized, true))
        return false;
    GameServices::EnsureInitialized();
    return true;
}

void SceneBase::OnStart()
{
    StartRoutine(WaitActiveThenInitialize());
}

Routine SceneBase::WaitActiveThenInitialize()
{
    co_await Wait::Until([scene = Object().GetScene()] { return scene.Get() == &Scenes::Active(); });
    Initialize();
}
} // namespace Pourwell
