/*
 * On a return to the app, waits for the online gate to open and then refreshes the mailbox.
 */
#include "lobby/lobby_mail_refresh.h"

#include "base/log.h"
#include "engine/tasks/wait.h"
#include "lobby/entry/lobby_entry_router.h"
#include "mailbox/mailbox_runtime.h"
#include "server/session/online_play_runtime.h"

namespace Pourwell::Lobby
{
void LobbyMailRefresh::OnApplicationFocus(bool focused)
{
    if (focused && LobbyEntryRouter::HasEnteredLobby() && Mailbox::MailboxRuntime::IsEnabled())
        RefreshAsync(DestroyToken());
}

// The caller does not await this task, so it catches its own errors. It is static and holds only
// the token, so it touches no destroyed component.
Task<> LobbyMailRefresh::RefreshAsync(std::stop_token cancel)
{
    try
    {
        // The same return may yet close the gate, to measure the clock again.
        co_await Wait::EndOfFrame(cancel);
        co_await Wait::While([] { return Server::OnlinePlayRuntime::Gate().IsBlocked(); }, cancel);
        co_await Mailbox::MailboxRuntime::Service()->RefreshAsync(false, cancel);
    }
    catch (const std::exception& error)
    {
        // Cancellation comes with destruction and is no failure to log.
        if (!cancel.stop_requested())
            Log::Warning("[UI_LobbyScene] mailbox refresh on focus failed: {0}", error);
    }
}
} // namespace Pourwell::Lobby
