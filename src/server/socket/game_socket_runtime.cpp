/*
 * Joins the login, the socket client and the clock that the socket's greeting sets. A finished
 * login connects, and an expired session or token stops. The greeting's time is recorded against
 * the local monotonic clock, and dropped whenever that pairing may no longer hold: on a new
 * connection, a stop or a move to the background.
 */
#include "server/socket/game_socket_runtime.h"

#include "app/application_event_system.h"
#include "base/log.h"
#include "engine/system/engine_state.h"
#include "engine/tasks/wait.h"
#include "server/game_server.h"

namespace Pourwell::Server
{
namespace
{
struct SocketState
{
    GameSocketMessageRouter router;
    SocketServerClock clock;
    Ref<GameSocketClient> client;
    // Kept apart from the client, so that it can be set before Initialize creates one.
    std::function<int()> afterSeq;
    bool helloSinceOpen = false;
};

SocketState& State()
{
    return EngineState<SocketState>();
}

void Connect()
{
    State().clock.Invalidate();
    if (const Ref<GameSocketClient> client = State().client)
    {
        Guarded(
            "[GameSocket] connect failed",
            [&] { client->Connect(GameServer::GameBaseUrl(), GameServer::SessionToken()); }, LogLevel::Warning);
    }
}

void OnServerTime(std::int64_t serverMs)
{
    // Set only by a greeting that carries a time, since the router raises no event for one
    // without.
    State().helloSinceOpen = true;
    State().clock.Record(serverMs, Time::RealNow());
}

/// The monotonic clock may stand still while the device sleeps.
void OnRawForegroundChanged(bool foreground)
{
    if (!foreground)
        State().clock.Invalidate();
}
} // namespace

void GameSocketRuntime::Initialize()
{
    // A second call would subscribe the handlers twice.
    if (Client())
        return;
    auto& client = SceneObject::Create("[GameSocket]").Add<GameSocketClient>(Router());
    State().client = &client;
    // Looks the function up at each call, so a later SetAfterSeq takes effect with the next
    // connection.
    client.AfterSeq = [] { return State().afterSeq ? State().afterSeq() : 0; };
    client.Opened.Add([] { State().helloSinceOpen = false; });
    client.TokenExpired.Add(&Stop);
    Router().ServerTime.Add(&OnServerTime);
    ApplicationEventSystem::RawForegroundChanged.Add(&OnRawForegroundChanged);
    GameServer::OnSynced().Add(&Connect);
    GameServer::OnSessionExpired().Add(&Stop);
    // Covers a login that was finished before the handlers above were added.
    Reconnect();
}

void GameSocketRuntime::Reconnect()
{
    if (GameServer::IsLoggedIn())
        Connect();
}

void GameSocketRuntime::Stop()
{
    Clock().Invalidate();
    if (Client())
        Client()->Stop();
}

GameSocketMessageRouter& GameSocketRuntime::Router()
{
    return State().router;
}

Ref<GameSocketClient> GameSocketRuntime::Client()
{
    return State().client;
}

SocketServerClock& GameSocketRuntime::Clock()
{
    return State().clock;
}

void GameSocketRuntime::SetAfterSeq(std::function<int()> afterSeq)
{
    State().afterSeq = std::move(afterSeq);
}

bool GameSocketRuntime::IsPushActive()
{
    return Client() && Client()->PushActive();
}

Task<std::optional<std::int64_t>> GameSocketRuntime::WaitServerTimeAsync(std::stop_token cancel)
{
    const double deadline = Time::RealNow() + HelloWaitSeconds;
    while (true)
    {
        const std::optional<std::int64_t> serverMs = Clock().TryGet(Time::RealNow());
        // Ends with a reading, or with nothing once the socket is given up or 5 seconds have
        // passed.
        if (serverMs || !IsPushActive() || Time::RealNow() >= deadline)
            co_return serverMs;
        // The greeting has come, yet the clock gives no time, for instance because it was
        // invalidated since. The flag belongs to the previous connection until the next one opens,
        // so it counts only while the socket is open.
        const bool greetingSpent = Client()->IsOpen() && State().helloSinceOpen;
        if (greetingSpent)
            co_return std::nullopt;
        co_await Wait::NextFrame(cancel);
    }
}
} // namespace Pourwell::Server
