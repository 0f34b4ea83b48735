/*
 * Runs the game socket runtime against fake sockets, so that nothing reaches a network. The
 * fixture swaps the socket factory, starts the runtime and logs in, then plays the server's part
 * by raising events on the newest fake. The factory appends to _sockets and nothing is taken out,
 * so a reconnect shows as a longer vector, and older connections can still be inspected.
 */
#include "app/application_event_system.h"
#include "engine/net/web_socket.h"
#include "server/socket/game_socket_runtime.h"
#include "support/services/scripted_server_test.h"

namespace Pourwell::Server
{
namespace
{
/// It never answers a close.
struct FakeSocket : WebSocket
{
    WebSocketState State() const override { return state; }
    void Send(std::string) override { ADD_FAILURE() << "The client has nothing to say."; }
    void Close() override { state = WebSocketState::Closing; }

    WebSocketState state = WebSocketState::Open;
    std::string url;
};

class SocketTest : public ScriptedServerTest
{
protected:
    SocketTest()
    {
        // The factory has to be set before LogIn, because the constructor ends by using
        // _sockets.back(), which is undefined on an empty vector.
        WebSocket::SetFactory([this](const std::string& url, const HttpHeaders&) {
            _sockets.push_back(std::make_shared<FakeSocket>());
            _sockets.back()->url = url;
            return _sockets.back();
        });
        GameSocketRuntime::Initialize();
        GameSocketRuntime::SetAfterSeq([] { return 57; });
        Answer("POST /auth/login", R"({"token":"secret token","userId":"u1"})");
        LogIn();
        _sockets.back()->Opened.Raise();
    }

    void CloseWith(int code)
    {
        // The state changes before the event is raised, so that a handler that reads State()
        // already sees Closed.
        _sockets.back()->state = WebSocketState::Closed;
        _sockets.back()->Closed.Raise(code);
        Step(3);
    }

    void Receive(const std::string& text) { _sockets.back()->MessageReceived.Raise(text); }

    std::vector<std::shared_ptr<FakeSocket>> _sockets;
};

TEST_F(SocketTest, CloseCodesDecideWhetherItComesBack)
{
    EXPECT_EQ(_sockets[0]->url, "wss://game.test/v1/games/org.example.pourwell/ws?token=secret%20token&after=57");
    CloseWith(1012);
    EXPECT_EQ(_sockets.size(), 2u);
    // After these codes neither a return to the foreground nor 31 seconds of waiting opens a
    // socket. Only the explicit Reconnect does, and it gives the next pass a fresh socket to
    // close.
    for (const int code : {4000, 4401, 4403, 4503})
    {
        const std::size_t before = _sockets.size();
        CloseWith(code);
        ApplicationEventSystem::OnAppStateForeground.Raise();
        RunFor(31.0);
        EXPECT_EQ(_sockets.size(), before) << code;
        EXPECT_FALSE(GameSocketRuntime::IsPushActive()) << code;
        GameSocketRuntime::Reconnect();
        EXPECT_EQ(_sockets.size(), before + 1) << code;
    }
    EXPECT_FALSE(Logged("secret"));
}

TEST_F(SocketTest, TheBackgroundClosesOnlyTheConnectionThatItParked)
{
    ApplicationEventSystem::OnAppStateBackground.Raise();
    RunFor(1.0);
    EXPECT_EQ(_sockets[0]->state, WebSocketState::Open);
    ApplicationEventSystem::OnAppStateForeground.Raise();
    EXPECT_EQ(_sockets[0]->state, WebSocketState::Closing);
    ApplicationEventSystem::OnAppStateBackground.Raise();
    // The wait before closing starts anew. The 1.0 s of the first stay and these 1.5 s add up to
    // 2.5 s, which is enough to close a socket below, yet this one is still open.
    RunFor(1.5);
    EXPECT_EQ(_sockets.at(1)->state, WebSocketState::Open);
    RunFor(1.0);
    EXPECT_EQ(_sockets[1]->state, WebSocketState::Closing);
    RunFor(2.0);
    // A count of one means that only _sockets still holds the fake: the runtime has let go
    // although no Closed event came.
    EXPECT_EQ(_sockets[1].use_count(), 1);
    EXPECT_TRUE(GameSocketRuntime::IsPushActive());
}

TEST_F(SocketTest, BadMessagesAreIgnoredAndTheSessionGoesOn)
{
    std::vector<int> lines;
    GameSocketRuntime::Router().Chat.Add([&](const Team::TeamChatMessage& line) { lines.push_back(line.Seq); });
    GameSocketRuntime::Router().Hello.Add([&](const std::string&, const std::vector<Team::TeamChatMessage>& history) {
        for (const Team::TeamChatMessage& line : history)
            lines.push_back(line.Seq);
    });
    for (const char* text : {"", "{", "[]", R"({"type":"Chat","seq":9})", R"({"type":"chat","seq":"x"})",
                             R"({"type":"hello","messages":[{"seq":{}}]})"})
        Receive(text);
    // The text alone is as long as the limit, so the JSON around it takes the message over.
    Receive(
        Json::Object({{"type", "chat"}, {"text", std::string(GameSocketMessageRouter::MaxMessageBytes, 'x')}}).Dump());
    // The 7 is skipped without losing its neighbours, so 1 and 2 both arrive.
    Receive(R"({"type":"hello","messages":[{"seq":1},7,{"seq":2}]})");
    Step();
    Receive(R"({"type":"system","seq":3})");
    EXPECT_EQ(lines, (std::vector{1, 2, 3}));
    EXPECT_TRUE(GameSocketRuntime::Client()->IsOpen());
}

TEST_F(SocketTest, TheGreetingsTimeHoldsUntilTheFocusIsLost)
{
    const double start = Time::RealNow();
    EXPECT_FALSE(Await(GameSocketRuntime::WaitServerTimeAsync()));
    EXPECT_NEAR(Time::RealNow() - start, 5.0, 0.1);

    Receive(R"({"type":"hello","serverTime":1000000})");
    RunFor(1.5);
    // The greeting's 1000000 ms plus 1.5 s run since then gives 1001500.
    EXPECT_NEAR(GameSocketRuntime::WaitServerTimeAsync().Result().value(), 1001500, 20);
    ApplicationEventSystem::RawForegroundChanged.Raise(false);
    EXPECT_FALSE(GameSocketRuntime::WaitServerTimeAsync().Result());
}
} // namespace
} // namespace Pourwell::Server
