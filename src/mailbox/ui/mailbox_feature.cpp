/*
 * Registers the mailbox's two popups with the screen system and its side icon with the lobby. The
 * lobby part is handed over as callbacks, so the button is built only when the lobby asks for it.
 */
#include "mailbox/ui/mailbox_feature.h"

#include "app/feature/feature_registry.h"
#include "mailbox/mailbox_runtime.h"
#include "mailbox/ui/lobby_mail_refresh.h"
#include "mailbox/ui/mailbox_detail_popup.h"
#include "mailbox/ui/mailbox_lobby_button.h"
#include "mailbox/ui/mailbox_popup.h"
#include "ui/screen_templates.h"

namespace Pourwell::Mailbox
{
namespace
{
void BuildLobbyButton(UiRect& column)
{
    MailboxLobbyButton& button = MailboxLobbyButton::Create(column);
    const bool enabled = MailboxRuntime::IsEnabled();
    // A disabled mailbox still gets its button, but without a service and hidden, so it neither
    // loads mail nor opens the popup.
    button.Bind(enabled ? MailboxRuntime::Service() : nullptr);
    button.SetActive(enabled);
    // On the lobby's root, which stays shown whichever tab the player is on.
    column.Object().Root().GetOrAdd<LobbyMailRefresh>();
}

Lobby::LobbyPresence MakeLobbyPresence()
{
    return {.name = "Mailbox", .buildSideIcon = BuildLobbyButton};
}
} // namespace

void RegisterMailboxScreens()
{
    RegisterScreens<MailboxPopup, MailboxDetailPopup>();
}

void RegisterMailboxFeature()
{
    FeatureRegistry::Register("Mailbox").LobbyPresence(MakeLobbyPresence);
}
} // namespace Pourwell::Mailbox
