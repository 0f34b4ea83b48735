#pragma once

#include "base/event.h"
#include "engine/tasks/task.h"

#include <optional>
#include <string>

namespace Pourwell::Server
{
/// Runs one connection of the game socket, on which only the server speaks.
class GameSocketConnection
{
public:
    static constexpr int NoStatus = 1005;
    static constexpr int NetworkLost = 1006;
    static constexpr int CloseWaitMilliseconds = 2000;

    /// Answers the close code. A stopped token closes the socket, and ends the task with CancelledError once the server
    /// has answered or the wait for that is over. What onMessage throws ends the connection and the task.
    static Task<int> RunAsync(std::string uri, std::function<void(const std::string&)> onMessage,
                              std::function<void()> onOpened, std::stop_token cancel);
};

class GameSocketReconnectPolicy
{
public:
    static constexpr int MaxDelaySeconds = 30;
    static constexpr int TokenExpiredCode = 4401;

    /// The seconds before the next attempt, or nothing when there shall be none.
    static std::optional<int> Delay(int closeCode, int retry);
};

/// Connects again and again, with growing waits, until it is cancelled or the server says no.
class GameSocketSession
{
public:
    using ConnectOnce = std::function<Task<int>(std::function<void()> onOpened, std::stop_token)>;
    using Delay = std::function<Task<>(int seconds, std::stop_token)>;

    /// A connection that stayed open this long starts the waits afresh.
    static constexpr double StableSeconds = 10.0;

    GameSocketSession(ConnectOnce connectOnce, Delay delay, std::function<double()> clockSeconds);

    /// A cancellation ends it quietly. The session must outlive the task.
    Task<> RunAsync(std::stop_token cancel);

    Event<> TokenExpired;

private:
    ConnectOnce _connectOnce;
    Delay _delay;
    std::function<double()> _clockSeconds;
};
} // namespace Pourwell::Server
