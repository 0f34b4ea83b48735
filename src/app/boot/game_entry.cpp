#include "app/boot/game_entry.h"

#include "app/application_event_system.h"
#include "app/boot/hook_bindings.h"
#include "app/boot/initializer.h"
#include "app/boot/registration.h"
#include "platform/startup/platform_startup.h"

namespace Pourwell
{
void StartGame()
{
    constexpr const char* FirstScene = "FirstScene";

    RegisterAllFeatures();
    RegisterAllScreens();
    RegisterAllScenes();
    BindHooks();
    Platform::InstallStartUpHooks();
    ApplicationEventSystem::Bootstrap();
    Scenes::Register(FirstScene, [](Scene& scene) { scene.Create("Initializer").Add<Initializer>(); });
    Scenes::Load(FirstScene);
}
} // namespace Pourwell
