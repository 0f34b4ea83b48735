#pragma once

#include "base/event.h"
#include "engine/net/http.h"

namespace Pourwell
{
POURWELL_ENUM(WebSocketState, Connecting, Open, Closing, Closed);

/// A client connection to a "ws" or "wss" address. Its events are raised on the frame loop. Dropping the last
/// pointer to it cuts the connection without an event.
class WebSocket
{
public:
    using Factory = std::function<std::shared_ptr<WebSocket>(const std::string& url, const HttpHeaders& headers)>;

    static constexpr int NormalClosure = 1000;
    /// The peer closed without giving a code.
    static constexpr int NoStatusClosure = 1005;
    /// The connection failed or broke.
    static constexpr int AbnormalClosure = 1006;

    /// Starts to connect. No event comes before the next frame, so there is time to subscribe.
    static std::shared_ptr<WebSocket> Connect(const std::string& url, const HttpHeaders& headers = {});
    /// For tests: makes the sockets in place of the network.
    static void SetFactory(Factory factory);

    virtual ~WebSocket() = default;

    virtual WebSocketState State() const = 0;
    /// Ignored unless the socket is open.
    virtual void Send(std::string text) = 0;
    virtual void Close() = 0;

    Event<> Opened;
    Event<const std::string&> MessageReceived;
    /// With the reason; Closed follows.
    Event<const std::string&> Failed;
    /// With the close code. Raised once, also when the socket never opened.
    Event<int> Closed;
};
} // namespace Pourwell
