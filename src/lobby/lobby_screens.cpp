/*
 * Registers the lobby scene and its settings popup as screens in one call.
 */
#include "lobby/lobby_screens.h"

#include "lobby/ui/lobby_settings_popup.h"
#include "lobby/ui_lobby_scene.h"
#include "ui/screen_templates.h"

namespace Pourwell::Lobby
{
void RegisterLobbyScreens()
{
    RegisterScreens<UI_LobbyScene, LobbySettingsPopup>();
}
} // namespace Pourwell::Lobby
