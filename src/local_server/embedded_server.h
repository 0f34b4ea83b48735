#pragma once

#include "base/tracked.h"
#include "local_server/http_server.h"

namespace Pourwell::LocalServer
{
/// The server inside the game's own process, on a free loopback port. Where the engine runs on a virtual clock, the
/// server's clock runs with it, but stays where it is when the device's date is set.
class EmbeddedServer : public Tracked
{
public:
    /// Keeps its state in the engine's data folder, and attaches.
    explicit EmbeddedServer(const std::filesystem::path& dataFiles);

    /// Points the server settings at this server. Needed again after the engine was reset.
    void Attach();

    GameService& Service() { return _server.Service(); }
    std::string Url() const { return _server.Url(); }
    /// These two are for the virtual clock.
    DateTime Now() const;
    void SetNow(DateTime utcNow);

private:
    void FollowVirtualClock();

    HttpServer _server;
    /// The server's time when the engine's real clock read 0.
    std::int64_t _originMs = 0;
    /// The seconds that the server is ahead of the device. It is kept in a file, for the next process.
    std::int64_t _lead = 0;
};
} // namespace Pourwell::LocalServer
