#pragma once

#include "server/socket/game_socket_client.h"
#include "server/time/socket_server_clock.h"

namespace Pourwell::Server
{
/// Ties the game socket to the login: connected after each one, and stopped when the session ends.
class GameSocketRuntime
{
public:
    static constexpr double HelloWaitSeconds = 5.0;

    /// Once, before the first login.
    static void Initialize();
    static void Reconnect();
    static void Stop();

    /// May be subscribed to before Initialize.
    static GameSocketMessageRouter& Router();
    /// Empty before Initialize.
    static Ref<GameSocketClient> Client();
    static SocketServerClock& Clock();
    /// Tells the newest chat line at hand, after which connections resume.
    static void SetAfterSeq(std::function<int()> afterSeq);
    static bool IsPushActive();

    /// The server's Unix milliseconds by the greeting, or nothing as soon as it is clear that none will come in time.
    static Task<std::optional<std::int64_t>> WaitServerTimeAsync(std::stop_token cancel = {});
};
} // namespace Pourwell::Server
