/*
 * Prepares the settings popup for showing and unbinds its close button on release; BuildLayout
 * must have set the panel and the button before Set uses them.
 */
#include "lobby/ui/lobby_settings_popup.h"

#include "lobby/ui/ui_lobby_settings_panel.h"

namespace Pourwell::Lobby
{
void LobbySettingsPopup::Set(std::function<void()> devMenuAccess)
{
    Initialize();
    _panel->SetDevMenuAccess(std::move(devMenuAccess));
    _panel->SetActive(true);
    _closeButton->SetEvent(this, &LobbySettingsPopup::Close);
}

void LobbySettingsPopup::OnRelease()
{
    UI_Popup::OnRelease();
    _closeButton->ClearEvents();
}
} // namespace Pourwell::Lobby
