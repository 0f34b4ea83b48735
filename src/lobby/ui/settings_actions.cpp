#include "lobby/ui/settings_actions.h"

#include "server/deletion/account_deletion_runtime.h"
#include "server/game_server.h"

namespace Pourwell::Lobby
{
SettingsActions SettingsActions::Standard()
{
    SettingsActions actions;
    actions.isLinked = Server::GameServer::IsSocialLinked;
    actions.canDeleteAccount = Server::AccountDeletionRuntime::CanStart;
    return actions;
}
} // namespace Pourwell::Lobby
