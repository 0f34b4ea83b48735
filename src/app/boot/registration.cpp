#include "app/boot/registration.h"

#include "account/ui/account_screens.h"
#include "app/boot/loading_scene.h"
#include "app/boot/play_scenes.h"
#include "game_scene/ui/stage_screens.h"
#include "lobby/lobby_screens.h"
#include "store/ui/store_screens.h"
#include "ui/scenes/scene_loader.h"
#include "ui/scenes/ui_diru_transition.h"
#include "ui/screen_templates.h"

namespace Pourwell
{
void RegisterAllScreens()
{
    RegisterScreens<UI_DiruTransition>();
    Account::RegisterAccountScreens();
    Game::RegisterStageScreens();
    Lobby::RegisterLobbyScreens();
    Store::RegisterStoreScreens();
}

void RegisterAllScenes()
{
    Scenes::Register(EnumName(SceneName::LoadingScene), LoadingScene::Build);
    Scenes::Register(EnumName(SceneName::GameScene), GameScene::Build);
    Scenes::Register(EnumName(SceneName::LobbyScene), LobbyScene::Build);
}
} // namespace Pourwell
