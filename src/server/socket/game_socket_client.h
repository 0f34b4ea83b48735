#pragma once

#include "engine/scene/component.h"
#include "server/socket/game_socket_message_router.h"

namespace Pourwell::Server
{
/// Keeps the game socket connected while the app is in the foreground, and for a moment longer.
class GameSocketClient : public Component
{
public:
    static constexpr int BackgroundCloseDelayMilliseconds = 2000;

    explicit GameSocketClient(const GameSocketMessageRouter& router) : _router(router) {}

    /// Replaces a running connection. Does nothing when either text is empty.
    void Connect(const std::string& gameBaseUrl, const std::string& token);
    void Stop();

    bool IsOpen() const { return _isOpen; }
    bool IsRunning() const { return !_stopped && !_paused; }
    /// Also true in the background and between attempts.
    bool PushActive() const { return !_stopped && !_terminated; }

    /// The chat line after which a connection resumes.
    std::function<int()> AfterSeq;
    Event<> TokenExpired;
    Event<> Opened;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnBackground();
    void OnForeground();

    void Restart();
    void Cancel();
    Task<> RunAsync(std::stop_token cancel);
    Task<int> ConnectOnce(std::function<void()> onOpened, std::stop_token cancel);
    static Task<> CloseDeferred(std::stop_source run);

    const GameSocketMessageRouter& _router;
    /// Never log these two, nor the address that is made of them.
    std::string _socketBaseUrl;
    std::string _token;
    bool _paused = false;
    bool _stopped = true;
    /// The server refused to be connected to again.
    bool _terminated = false;
    bool _isOpen = false;
    int _generation = 0;
    std::stop_source _run{std::nostopstate};
};
} // namespace Pourwell::Server
