/*
 * Runs the engine's HTTP and WebSocket clients against a real peer on the loopback address. The
 * peer talks on its own thread with Boost.Beast, while the test steps the engine's virtual time.
 * Socket callbacks are written to one list of events, so their order can be compared as a whole. A
 * test that needs an answer has to call Serve before it connects or sends; without it a connection
 * is taken but stays unanswered.
 */
#include "base/format.h"
#include "engine/net/http.h"
#include "engine/net/network.h"
#include "engine/net/socket_address.h"
#include "engine/net/web_socket.h"
#include "engine/system/device.h"
#include "support/engine/engine_test.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <gmock/gmock.h>
#include <thread>

namespace Pourwell
{
namespace
{
namespace Beast = boost::beast;
using Tcp = boost::asio::ip::tcp;
using testing::ElementsAre;

constexpr int KickedCode = 4001;
/// Virtual time runs fast, and a pushed message is not waited for.
constexpr double PushPatience = 1e5;

class NetTest : public EngineTest
{
protected:
    std::string Url(std::string_view scheme, std::string_view target) const
    {
        return Format("{0}://127.0.0.1:{1}{2}", scheme, _port, target);
    }

    /// Serves one connection. Until then the port listens and stays silent.
    void Serve(void (*talk)(Tcp::socket))
    {
        // EchoUntilKick leaves its loop by an exception when the client goes away. Guarded has to
        // catch it, since an exception that escapes a thread ends the process.
        _server = std::jthread([this, talk] { Guarded("peer", [&] { talk(_acceptor.accept()); }, LogLevel::Info); });
    }

    void StopListening() { _acceptor.close(); }

    void Connect(const std::string& url)
    {
        socket = WebSocket::Connect(url);
        socket->Opened.Add([this] { events.push_back("open"); });
        socket->MessageReceived.Add([this](const std::string& text) { events.push_back(text); });
        socket->Failed.Add([this](const std::string&) { events.push_back("failed"); });
        // This handler drops the socket, so a test must not use it after the close code has
        // arrived.
        socket->Closed.Add([this](int code) {
            events.push_back(ToString(code));
            socket.reset();
        });
    }

    void AwaitEvents(std::size_t count)
    {
        RunUntil([&] { return events.size() >= count; }, PushPatience);
    }

private:
    boost::asio::io_context _io;
    // Port 0 lets the system choose a free one. The port is read back below, so the acceptor has
    // to be declared first.
    Tcp::acceptor _acceptor{_io, {boost::asio::ip::address_v4::loopback(), 0}};
    int _port = _acceptor.local_endpoint().port();
    // Declared after the acceptor, so that it is joined before the acceptor it uses is destroyed.
    std::jthread _server;

protected:
    std::shared_ptr<WebSocket> socket;
    std::vector<std::string> events;
};

// Answers with the method, the X-Token header and the body it received, so the test can tell from
// the response what crossed the wire.
void RefuseAndDescribeRequest(Tcp::socket peer)
{
    Beast::flat_buffer buffer;
    Beast::http::request<Beast::http::string_body> request;
    Beast::http::read(peer, buffer, request);
    Beast::http::response<Beast::http::string_body> response(Beast::http::status::too_many_requests, request.version());
    response.set("Retry-After", "7");
    response.body() =
        Format("{0} {1} {2}", std::string(request.method_string()), std::string(request["X-Token"]), request.body());
    response.prepare_payload();
    Beast::http::write(peer, response);
}

void EchoUntilKick(Tcp::socket peer)
{
    Beast::websocket::stream<Tcp::socket> stream(std::move(peer));
    stream.accept();
    // The buffer is cleared after each echo, because read appends and the next echo would repeat
    // the earlier messages.
    for (Beast::flat_buffer buffer;; buffer.clear())
    {
        stream.read(buffer);
        if (Beast::buffers_to_string(buffer.data()) == "kick")
            return stream.close(Beast::websocket::close_reason(KickedCode));
        stream.write(buffer.data());
    }
}

TEST_F(NetTest, ARequestAndItsRefusalCrossTheWireInOneVirtualFrame)
{
    Serve(RefuseAndDescribeRequest);
    // The length is given because the body holds a zero byte, at which a plain literal would end.
    const std::string body("a\0b", 3);
    const auto task =
        Http::Send({.method = "PATCH", .url = Url("http", "/"), .headers = {{"X-Token", "t"}}, .body = body});
    EXPECT_EQ(Network::InFlight(), 1);
    // One frame is enough although the answer takes real time, so virtual time does not run away
    // from a request in flight.
    Step();
    const HttpResponse response = task.Result();
    EXPECT_EQ(response.result, HttpResult::ProtocolError);
    EXPECT_EQ(response.status, 429);
    EXPECT_EQ(response.Header("retry-after"), "7");
    EXPECT_EQ(response.body, "PATCH t " + body);
}

TEST_F(NetTest, RequestsFailOrAreCancelledWithoutAnAnswer)
{
    // Nothing is served here. The system completes the connection for the listening port, so the
    // request runs into its time limit of one second.
    const HttpResponse silence = Await(Http::Get(Url("http", "/"), 1));
    EXPECT_TRUE(silence.timedOut);
    EXPECT_FALSE(silence.notSent) << "The peer took the connection, and may have read the request.";
    EXPECT_FALSE(Await(Http::Get("file:///etc/passwd")).IsSuccess());

    const std::stop_source stop;
    const auto cancelled = Http::Get(Url("http", "/"), 0, stop.get_token());
    stop.request_stop();
    EXPECT_THROW(Await(cancelled), CancelledError);

    // With the port closed no connection is made, so the request is reported as certainly not
    // sent, unlike the silent one above.
    StopListening();
    const HttpResponse refused = Await(Http::Send({.method = "POST", .url = Url("http", "/"), .body = "claim"}));
    EXPECT_EQ(refused.result, HttpResult::ConnectionError);
    EXPECT_TRUE(refused.notSent);
}

TEST_F(NetTest, NoRequestTimesOutSoonerThanTheShortestTimeOut)
{
    constexpr int ShortestSeconds = 2;
    Http::SetShortestTimeout(ShortestSeconds);
    const auto silent = Http::Get(Url("http", "/"), 1);
    EXPECT_FALSE(Network::WaitUntilIdle(1.5));
    // The requested second is raised to two. At 1.5 s the request is still open, and two more
    // seconds take it past its limit.
    EXPECT_TRUE(Network::WaitUntilIdle(ShortestSeconds));
    EXPECT_TRUE(Await(silent).timedOut);
}

TEST_F(NetTest, NoTransportIsAskedOfflineOrWithASplitHeader)
{
    // This transport answers every request with 200, so the two failures below must come from
    // checks made before it is asked.
    Http::SetTransport(
        [](HttpRequest, std::stop_token) { return Task<HttpResponse>::Completed(HttpResponse::Answer(200)); });
    EXPECT_TRUE(Await(Http::Get("https://example.test")).IsSuccess());
    // The line break in the value would begin a second header, so the request is refused.
    EXPECT_FALSE(Await(Http::Send({.url = "https://example.test", .headers = {{"A", "b\r\nC: d"}}})).IsSuccess());
    Device::SetNetworkReachability(Reachability::NotReachable);
    EXPECT_TRUE(Await(Http::Get("https://example.test")).notSent);
}

TEST_F(NetTest, ASocketKeepsMessageOrderAndReportsThePeersCloseCode)
{
    Serve(EchoUntilKick);
    Connect(Url("ws", "/ws?token=1"));
    AwaitEvents(1);
    for (const char* text : {"one", "둘", "kick"})
        socket->Send(text);
    // Open, two echoes and the close code make four. The peer answers "kick" with the close and
    // does not echo it.
    AwaitEvents(4);
    EXPECT_THAT(events, ElementsAre("open", "one", "둘", "4001"));
}

TEST_F(NetTest, ClosingASocketIsNoFailure)
{
    Serve(EchoUntilKick);
    Connect(Url("ws", ""));
    AwaitEvents(1);
    socket->Close();
    AwaitEvents(2);
    // Closing from this side gives the normal code 1000 and no "failed" event.
    EXPECT_THAT(events, ElementsAre("open", "1000"));
}

TEST_F(NetTest, ASocketBreaksWithTheNetwork)
{
    Serve(EchoUntilKick);
    Connect(Url("ws", "/"));
    AwaitEvents(1);
    // Losing the network breaks a socket that is already open: first the failure is reported, then
    // 1006, the code for a connection that ended without a close message.
    Device::SetNetworkReachability(Reachability::NotReachable);
    Step();
    EXPECT_THAT(events, ElementsAre("open", "failed", "1006"));
}

TEST_F(NetTest, ASecureSocketNeverOpensToAPlainPeer)
{
    Serve(EchoUntilKick);
    // The peer does not speak TLS, so the handshake fails and "open" must not appear.
    Connect(Url("wss", "/"));
    AwaitEvents(2);
    EXPECT_THAT(events, ElementsAre("failed", "1006"));
}

TEST(SocketAddressTest, SplitsAddressesAndRefusesBadOnes)
{
    const auto describe = [](std::string_view url) {
        const auto address = SocketAddress::Parse(url);
        return address ? Format("{0} {1} {2}", address->host, address->port, address->target) : "bad";
    };
    // Without a port wss gets 443 and ws gets 80. A query without a path is given a leading slash,
    // and an IPv6 host loses its brackets.
    EXPECT_EQ(describe("wss://example.test?a=b"), "example.test 443 /?a=b");
    EXPECT_EQ(describe("ws://[::1]:81/ws"), "::1 81 /ws");
    EXPECT_EQ(describe("ws://[::1]"), "::1 80 /");
    for (const char* url : {"", "http://a", "ws://", "ws://a:x", "ws://a/b\r\nC:d"})
        EXPECT_EQ(describe(url), "bad") << url;
}
} // namespace
} // namespace Pourwell
