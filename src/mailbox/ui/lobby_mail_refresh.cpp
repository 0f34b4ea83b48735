#include "mailbox/ui/lobby_mail_refresh.h"

#include "base/log.h"
#include "engine/tasks/wait.h"
#include "mailbox/mailbox_runtime.h"
#include "server/session/online_play_runtime.h"
#include "ui/scenes/scene_loader.h"

#include <algorithm>

namespace Pourwell::Mailbox
{
void LobbyMailRefresh::OnApplicationFocus(bool focused)
{
    if (focused && IsLobbyShown() && MailboxRuntime::IsEnabled())
        RefreshAsync(DestroyToken());
}

bool LobbyMailRefresh::IsLobbyShown()
{
    // Until the loading scene has gone, the lobby's own first load is still to come.
    return std::ranges::none_of(
        Scenes::Loaded(), [](const Ref<Scene>& scene) { return scene->Name() == EnumName(SceneName::LoadingScene); });
}

Task<> LobbyMailRefresh::RefreshAsync(std::stop_token cancel)
{
    try
    {
        // The same return may yet close the gate, to measure the clock again.
        co_await Wait::EndOfFrame(cancel);
        co_await Wait::While([] { return Server::OnlinePlayRuntime::Gate().IsBlocked(); }, cancel);
        co_await MailboxRuntime::Service()->RefreshAsync(false, cancel);
    }
    catch (const std::exception& error)
    {
        if (!cancel.stop_requested())
            Log::Warning("[UI_LobbyScene] mailbox refresh on focus failed: {0}", error);
    }
}
} // namespace Pourwell::Mailbox
