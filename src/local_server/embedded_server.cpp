/*
 * Runs the server in the game's process and, under a virtual clock, moves the server's time along
 * with the engine's real clock. Attaching restores the saved lead over the device's clock and
 * hooks into the start of the frame, where the service's clock is set and a changed lead is saved.
 */
#include "local_server/embedded_server.h"

#include "base/files.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/time.h"
#include "engine/system/application.h"
#include "server/server_config.h"

namespace Pourwell::LocalServer
{
namespace
{
Server::ServerConfig& Settings()
{
    Server::ServerConfig* config = Server::ServerConfig::Load();
    if (!config)
        throw IoError("The server settings are missing.");
    return *config;
}

Files::Path LeadFile()
{
    return Application::DataFolder() / "server_clock_lead";
}

std::int64_t RealMilliseconds()
{
    return TruncateToLong(Time::RealNow() * MillisecondsPerSecond);
}
} // namespace

EmbeddedServer::EmbeddedServer(const std::filesystem::path& dataFiles)
    : _server({Application::DataFolder() / DatabaseFileName, Settings().gameId, dataFiles})
{
    Attach();
}

void EmbeddedServer::Attach()
{
    Settings().baseUrl = Url();
    if (!Time::IsVirtual())
        return;
    _lead = ParseLong(Files::TryRead(LeadFile()).value_or("")).value_or(0);
    // A missing or unreadable file gives a lead of 0, which starts the server at the device's
    // time.
    SetNow(WallClock::UtcNow().AddSeconds(_lead));
    FrameLoop::On(FramePhase::Begin).Add(this, &EmbeddedServer::FollowVirtualClock);
}

DateTime EmbeddedServer::Now() const
{
    return DateTime::FromUnixMilliseconds(_originMs + RealMilliseconds());
}

void EmbeddedServer::SetNow(DateTime utcNow)
{
    // With a time of 1,000,000 and a real clock of 4,000, the origin is 996,000. When the real
    // clock reads 5,000, Now answers 1,001,000.
    _originMs = utcNow.UnixMilliseconds() - RealMilliseconds();
    FollowVirtualClock();
}

void EmbeddedServer::FollowVirtualClock()
{
    Service().SetClock(Now());
    const std::int64_t leadMs = Now().UnixMilliseconds() - WallClock::UnixMilliseconds();
    // Adding half a second before the floor rounds to the nearest second, also below zero: 2,600
    // gives 3 and -2,600 gives -3. Small jitter between the two clocks thus seldom causes a write.
    const std::int64_t lead = FloorDivide(leadMs + MillisecondsPerSecond / 2, MillisecondsPerSecond);
    // Replaced whole: a kill in the middle of a plain write would leave the server without its lead.
    if (std::exchange(_lead, lead) != lead)
        Files::Replace(LeadFile(), std::to_string(lead));
}
} // namespace Pourwell::LocalServer
