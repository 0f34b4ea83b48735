#include "lobby/ui/settings_actions.h"

#include "platform/social/social_manager.h"
#include "server/deletion/account_deletion_runtime.h"
#include "server/game_server.h"

namespace Pourwell::Lobby
{
SettingsActions SettingsActions::Standard()
{
    SettingsActions actions;
    actions.isSignInSupported = Platform::SocialManager::IsSupported;
    actions.isLinked = Server::GameServer::IsSocialLinked;
    actions.canDeleteAccount = Server::AccountDeletionRuntime::CanStart;
    return actions;
}
} // namespace Pourwell::Lobby
