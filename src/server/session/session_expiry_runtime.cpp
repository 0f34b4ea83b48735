/*
 * A refused session sets the flag, tells the subscribers and then opens the popup, or goes
 * straight to the title when no popup can be opened. The state is shared by all callers and lasts
 * until Reset.
 */
#include "server/session/session_expiry_runtime.h"

#include "base/log.h"
#include "server/game_server.h"
#include "server/server_hooks.h"

namespace Pourwell::Server
{
namespace
{
struct ExpiryState
{
    bool isExpired = false;
    bool popupShown = false;
    Event<> expired;
};

ExpiryState& State()
{
    return EngineState<ExpiryState>();
}

void OnSessionExpired()
{
    State().isExpired = true;
    // The flag is set before and the popup opens after, so handlers see the expiry and can free
    // the input first. Repeated refusals raise this again but open no second popup.
    State().expired.Raise();
    if (State().popupShown)
        return;
    const auto& openPopup = ServerHooks::Get().openSessionExpiredPopup;
    State().popupShown = openPopup && openPopup();
    if (State().popupShown)
        return;
    Log::Error("[Session] SessionExpiredPopup 프리팹이 없다 — 즉시 타이틀로 보낸다.");
    SessionExpiryRuntime::RestartToTitle();
}
} // namespace

void SessionExpiryRuntime::Hook()
{
    GameServer::OnSessionExpired().Add(&OnSessionExpired);
}

bool SessionExpiryRuntime::IsExpired()
{
    return State().isExpired;
}

Event<>& SessionExpiryRuntime::Expired()
{
    return State().expired;
}

void SessionExpiryRuntime::Reset()
{
    State().isExpired = false;
    State().popupShown = false;
}

void SessionExpiryRuntime::RestartToTitle()
{
    if (const auto& restart = ServerHooks::Get().restartToTitle)
        restart();
}
} // namespace Pourwell::Server
