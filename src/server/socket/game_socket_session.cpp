/*
 * One part runs a single connection to its end, one turns a close code into a wait, and the
 * session loops over both until it is stopped or a final code arrives. A stop travels as
 * CancelledError from the connection up to the session, which ends quietly on it. The wait and the
 * clock are passed in, so the loop itself depends on no real time.
 */
#include "server/socket/game_socket_session.h"

#include "base/log.h"
#include "engine/net/web_socket.h"
#include "engine/tasks/wait.h"

namespace Pourwell::Server
{
namespace
{
constexpr int ServiceRestartCode = 1012;
constexpr int FinalCloseCodes[] = {4000, GameSocketReconnectPolicy::TokenExpiredCode, 4403, 4503};
constexpr int LastDoublingRetry = 4;

/// What has become of a connection so far.
struct Progress : Tracked
{
    std::optional<int> closeCode;
    std::exception_ptr handlerError;
    /// Set once this side has asked to stop.
    std::optional<double> abortAt;

    // Over when the socket closed, a handler threw, or the time granted after a stop has run out.
    bool IsOver() const { return closeCode || handlerError || (abortAt && Time::RealNow() >= *abortAt); }
};

void BeginClose(WebSocket& socket, Progress& progress)
{
    // Without an open socket there is nobody to say goodbye to, so the wait ends at once; an open
    // one gets some time for the closing.
    progress.abortAt = Time::RealNow();
    if (socket.State() != WebSocketState::Open)
        return;
    Log::Info("[GameSocket] 종료 신호(1000) 보냄");
    *progress.abortAt += static_cast<double>(GameSocketConnection::CloseWaitMilliseconds) / MillisecondsPerSecond;
    socket.Close();
}
} // namespace

Task<int> GameSocketConnection::RunAsync(std::string uri, std::function<void(const std::string&)> onMessage,
                                         std::function<void()> onOpened, std::stop_token cancel)
{
    ThrowIfCancelled(cancel);
    const std::shared_ptr<WebSocket> socket = WebSocket::Connect(uri);
    Progress progress;
    socket->Opened.Add(&progress, [&] {
        if (!cancel.stop_requested())
            onOpened();
    });
    socket->MessageReceived.Add(&progress, [&](const std::string& text) {
        try
        {
            if (!progress.IsOver())
                onMessage(text);
        }
        catch (const std::exception&)
        {
            // Kept here rather than thrown through the socket's event, and thrown again below once
            // the wait is over.
            progress.handlerError = std::current_exception();
        }
    });
    socket->Closed.Add(&progress, [&](int code) { progress.closeCode = code; });
    // Runs at once if the stop came already. Declared last, it is destroyed first, while the
    // socket and progress it refers to still exist.
    const std::stop_callback closeOnCancel(cancel, [&] { BeginClose(*socket, progress); });

    // Takes no stop token on purpose: a stop must still leave time for the closing.
    co_await Wait::Until([&] { return progress.IsOver(); });
    if (progress.handlerError)
        std::rethrow_exception(progress.handlerError);
    ThrowIfCancelled(cancel);
    // Has a value here: the wait ends otherwise only by a handler's error or a stop, and both have
    // thrown above.
    co_return *progress.closeCode;
}

std::optional<int> GameSocketReconnectPolicy::Delay(int closeCode, int retry)
{
    if (closeCode == ServiceRestartCode)
        return 0;
    if (std::ranges::count(FinalCloseCodes, closeCode) > 0)
        return std::nullopt;
    // Retries 0 to 4 wait 1, 2, 4, 8 and 16 seconds, later ones the maximum. A negative retry
    // counts as 0, as shifting by it would be undefined.
    return retry > LastDoublingRetry ? MaxDelaySeconds : 1 << std::max(0, retry);
}

GameSocketSession::GameSocketSession(ConnectOnce connectOnce, Delay delay, std::function<double()> clockSeconds)
    : _connectOnce(std::move(connectOnce)), _delay(std::move(delay)), _clockSeconds(std::move(clockSeconds))
{
}

Task<> GameSocketSession::RunAsync(std::stop_token cancel)
{
    try
    {
        for (int retry = 0; !cancel.stop_requested(); ++retry)
        {
            std::optional<double> openedAt;
            const int code = co_await _connectOnce([&] { openedAt = _clockSeconds(); }, cancel);
            ThrowIfCancelled(cancel);
            // A connection that held long enough clears earlier failures: its loss waits 1 second,
            // and a failure right after it waits 2.
            if (openedAt && _clockSeconds() - *openedAt >= StableSeconds)
                retry = 0;
            // This code is also among the final ones, so the loop ends right after the event.
            if (code == GameSocketReconnectPolicy::TokenExpiredCode)
                TokenExpired.Raise();
            const std::optional<int> seconds = GameSocketReconnectPolicy::Delay(code, retry);
            if (!seconds)
                break;
            co_await _delay(*seconds, cancel);
        }
    }
    catch (const CancelledError&)
    {
        // That is how a session is stopped.
    }
}
} // namespace Pourwell::Server
