/*
 * Lets tests drive the local server from two ends: OtherPlayer hands requests straight to the
 * service, while LocalServerTest runs the game's client against the embedded server. An
 * OtherPlayer logs in on construction and sends the token of that answer with its later calls.
 */
#include "support/programs/local_server_test.h"

#include "base/strings.h"
#include "server/server_config.h"

#include <thread>

namespace Pourwell
{
OtherPlayer::OtherPlayer(LocalServer::GameService& service, const std::string& guestId, const std::string& socialId)
    : _service(service)
{
    // Call reads the token from _login, which is still unset here, so this first request goes out
    // without one.
    _login = Call("POST /auth/login", Json::Object({{"guestId", guestId}, {"socialId", socialId}}));
}

Json OtherPlayer::Call(const std::string& call, const Json& body) const
{
    const std::vector<std::string> words = Split(call, ' ');
    return Json::Parse(_service
                           .Handle({.method = words[0],
                                    .target = "/v1/games/" + Server::ServerConfig::Load()->gameId + words[1],
                                    .authorization = "Bearer " + _login["token"].StringOr(),
                                    .body = body.IsNull() ? "" : body.Dump()})
                           .body);
}

std::string OtherPlayer::ErrorOf(const std::string& call, const Json& body) const
{
    return Call(call, body)["error"]["code"].StringOr();
}

std::string OtherPlayer::CreateTeam(const std::string& name, bool isPublic) const
{
    return Call("POST /guilds", Json::Object({{"name", name}, {"public", isPublic}}))["id"].AsString();
}

LocalServerTest::LocalServerTest() : _server(DataFiles()) {}

void LocalServerTest::LogIn()
{
    Await(Server::GameServer::Initialized());
    RunFor(1.0);
}

void LocalServerTest::Relaunch()
{
    Restart();
    _server.Attach();
}

void LocalServerTest::Skip(std::int64_t seconds)
{
    Advance(seconds);
    _server.SetNow(_server.Now().AddSeconds(seconds));
}

bool LocalServerTest::WaitForPush(const std::function<bool()>& condition)
{
    constexpr int MaxRounds = 10'000;
    // A round sleeps for at least 1 ms, so a push gets ten seconds or more to arrive. The
    // condition is asked again after the loop and has to stay true once met.
    for (int round = 0; round < MaxRounds && !condition(); ++round)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        FrameLoop::Step(0.0);
    }
    return condition();
}
} // namespace Pourwell
