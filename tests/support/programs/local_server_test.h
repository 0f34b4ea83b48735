#pragma once

#include "local_server/embedded_server.h"
#include "support/services/scripted_server_test.h"

namespace Pourwell
{
/// Somebody else on the local server, who acts without the game's client.
class OtherPlayer
{
public:
    /// Logs in as a guest.
    OtherPlayer(LocalServer::GameService& service, const std::string& guestId, const std::string& socialId = {});

    /// The call is written as in "POST /guild/leave". Answers the body, also that of a refusal.
    Json Call(const std::string& call, const Json& body = {}) const;
    /// The error code of a call; empty when it succeeds.
    std::string ErrorOf(const std::string& call, const Json& body = {}) const;
    /// Answers the new team's id.
    std::string CreateTeam(const std::string& name, bool isPublic = true) const;

    const Json& LoginAnswer() const { return _login; }
    std::string Id() const { return _login["userId"].AsString(); }

private:
    LocalServer::GameService& _service;
    Json _login;
};

/// The game's client against the real local server, over real sockets. A module whose tests use it says
/// "USES programs" in its CMakeLists.txt.
class LocalServerTest : public LoggingInTest
{
protected:
    LocalServerTest();

    LocalServer::EmbeddedServer& Host() { return _server; }
    LocalServer::GameService& Service() { return _server.Service(); }
    /// What the data server hands out; empty at first.
    std::filesystem::path DataFiles() const { return DataFolder() / "served"; }

    /// The launch login, and the reports that follow it.
    void LogIn();
    /// A new guest. A name that came before logs the same one in again.
    OtherPlayer Other(const std::string& name) { return {Service(), name}; }
    /// Kills and starts the game, and leaves the server running.
    void Relaunch();
    /// Moves the server's and the device's clock together.
    void Skip(std::int64_t seconds);
    /// For pushes, which the virtual clock does not wait for: runs frames without letting it move much.
    bool WaitForPush(const std::function<bool()>& condition);

private:
    LocalServer::EmbeddedServer _server;
};
} // namespace Pourwell
