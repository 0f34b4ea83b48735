/*
 * Connect stores the address and token and starts a run; each run is one session that calls
 * ConnectOnce for every attempt. Going to the background ends the run after a short delay, and
 * coming back replaces it with a new one. The flags for stopped, paused and terminated decide
 * whether a run may start, and each run has its own stop source.
 */
#include "server/socket/game_socket_client.h"

#include "app/application_event_system.h"
#include "base/encoding.h"
#include "base/log.h"
#include "base/scope_exit.h"
#include "base/strings.h"
#include "engine/tasks/wait.h"
#include "server/socket/game_socket_session.h"

namespace Pourwell::Server
{
void GameSocketClient::Connect(const std::string& gameBaseUrl, const std::string& token)
{
    if (gameBaseUrl.empty() || token.empty())
        return;
    // An https base gives a wss address and an http base a ws one.
    _socketBaseUrl = ReplaceAll(ReplaceAll(gameBaseUrl, "https://", "wss://"), "http://", "ws://") + "/ws";
    _token = token;
    _stopped = false;
    // Cleared only here, so a return to the foreground does not revive a session that the server
    // ended for good.
    _terminated = false;
    // In the background this only cancels the old run; OnForeground then connects with the values
    // stored here.
    Restart();
}

void GameSocketClient::Stop()
{
    _stopped = true;
    Cancel();
}

void GameSocketClient::OnCreate()
{
    Object().KeepAcrossScenes();
}

void GameSocketClient::OnEnable()
{
    ApplicationEventSystem::OnAppStateBackground.Add(this, &GameSocketClient::OnBackground);
    ApplicationEventSystem::OnAppStateForeground.Add(this, &GameSocketClient::OnForeground);
}

void GameSocketClient::OnDisable()
{
    ApplicationEventSystem::OnAppStateBackground.Remove(this);
    ApplicationEventSystem::OnAppStateForeground.Remove(this);
}

void GameSocketClient::OnDestroy()
{
    Stop();
}

void GameSocketClient::OnBackground()
{
    _paused = true;
    // Reported closed at once, although the connection itself lives on until the delay is over.
    _isOpen = false;
    CloseDeferred(_run);
}

void GameSocketClient::OnForeground()
{
    _paused = false;
    Restart();
}

void GameSocketClient::Restart()
{
    Cancel();
    if (_stopped || _paused || _terminated)
        return;
    // A stop source that has been used stays stopped, so each run needs a fresh one.
    _run = std::stop_source();
    RunAsync(_run.get_token());
}

void GameSocketClient::Cancel()
{
    _isOpen = false;
    _run.request_stop();
}

Task<> GameSocketClient::RunAsync(std::stop_token cancel)
{
    GameSocketSession session(std::bind_front(&GameSocketClient::ConnectOnce, this), Wait::RealSeconds, Time::RealNow);
    session.TokenExpired.Add([this] { TokenExpired.Raise(); });
    co_await session.RunAsync(cancel);
    // Without a stop, the session returns only when the close code allows no further attempt.
    if (!cancel.stop_requested())
        _terminated = true;
}

Task<int> GameSocketClient::ConnectOnce(std::function<void()> onOpened, std::stop_token cancel)
{
    const int generation = ++_generation;
    // An older connection that ends late must not speak for a newer one.
    const ScopeExit markClosed([this, generation] { _isOpen = _isOpen && _generation != generation; });
    const auto route = [this](const std::string& message) { _router.Handle(message); };
    const auto opened = [this, onOpened] {
        // Set before the event, so that its handlers already find IsOpen true.
        _isOpen = true;
        Log::Info("[GameSocket] 연결됨");
        onOpened();
        Opened.Raise();
    };
    // The chat position is asked for at each attempt, so a reconnection resumes after the lines
    // received so far.
    const std::string uri =
        Format("{0}?token={1}&after={2}", _socketBaseUrl, EscapeUri(_token), AfterSeq ? AfterSeq() : 0);
    try
    {
        const int code = co_await GameSocketConnection::RunAsync(uri, route, opened, cancel);
        Log::Info("[GameSocket] 끊김 code={0}", code);
        co_return code;
    }
    catch (const CancelledError&)
    {
        Log::Info("[GameSocket] 닫음(1000) — 백그라운드·중지");
        // Passed on so that the session ends instead of making another attempt.
        throw;
    }
}

/// Holds the very session that went to the background, so it can never close a later one.
Task<> GameSocketClient::CloseDeferred(std::stop_source run)
{
    co_await Wait::RealSeconds(static_cast<double>(BackgroundCloseDelayMilliseconds) / MillisecondsPerSecond);
    run.request_stop();
}
} // namespace Pourwell::Server
