/*
 * Builds the settings popup's frame and panel, then fits the frame to the panel's height once the
 * layout has been computed.
 */
#include "engine/canvas/ui_layout.h"
#include "lobby/ui/lobby_settings_popup.h"
#include "lobby/ui/ui_lobby_settings_panel.h"
#include "localization/loc.h"
#include "ui/kit/kit.h"

namespace Pourwell::Lobby
{
void LobbySettingsPopup::BuildLayout()
{
    const Kit::PopupFrame frame =
        Kit::Popup(RootRect(), {.title = Kit::Key(LocKey::Settings_Title), .footerHeight = 0});
    _closeButton = frame.closeButton;

    UiRect& content = Kit::Node(frame.card, "SettingsPanel", {{}, frame.card.Size(), Anchor::Top});
    _panel = content.Add<UI_LobbySettingsPanel>();
    _panel->BuildLayout(frame.title);

    // The popup is as high as the buttons that the panel has.
    UiLayout::Rebuild(content.Object());
    // The body changes by as much as the card will, so it must come before the card gets its new
    // height: with a card of 1000, a body of 800 and content of 700, the body becomes 500.
    frame.body.SetHeight(frame.body.Height() + content.Height() - frame.card.Height());
    frame.card.SetHeight(content.Height());
}
} // namespace Pourwell::Lobby
