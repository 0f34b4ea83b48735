#include "app/boot/game_entry.h"

#include "app/application_event_system.h"
#include "app/boot/hook_bindings.h"
#include "app/boot/initializer.h"
#include "app/boot/registration.h"
#include "engine/render/sprite.h"
#include "platform/startup/platform_startup.h"

namespace Pourwell
{
void StartGame()
{
    constexpr const char* FirstScene = "FirstScene";

    RegisterAllFeatures();
    RegisterAllScreens();
    RegisterAllScenes();
    // The board's camera zooms to fit the board, so that its pictures may be drawn larger than the screen's scale.
    Sprites::KeepFullDetail("board/");
    BindHooks();
    Platform::InstallStartUpHooks();
    ApplicationEventSystem::Bootstrap();
    Scenes::Register(FirstScene, [](Scene& scene) { scene.Create("Initializer").Add<Initializer>(); });
    Scenes::Load(FirstScene);
}
} // namespace Pourwell
