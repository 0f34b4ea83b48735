#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Pourwell::LocalServer
{
class EmbeddedServer;
}

namespace Pourwell::Desktop
{
struct GameOptions
{
    std::filesystem::path dataFolder;
    /// Empty starts the local server.
    std::string serverUrl;
    bool testDevice = false;
    /// The journey driver plays: the clocks are virtual, and nobody watches or listens.
    bool driven = false;
};

/// The game on a desktop, for the player's program and the journey driver alike: its data folder, and what stands in
/// for a phone's services.
class DesktopGame
{
public:
    /// Opens and locks the data folder and installs the stand-ins. Throws IoError, with a message for the player,
    /// when the folder cannot be written or is in use.
    explicit DesktopGame(GameOptions options);
    DesktopGame(const DesktopGame&) = delete;
    DesktopGame& operator=(const DesktopGame&) = delete;
    ~DesktopGame();

    const GameOptions& Options() const { return _options; }
    /// Null when the game plays against another server.
    LocalServer::EmbeddedServer* OwnServer() const { return _server.get(); }

    /// Boots the game. The caller then runs the frames.
    void Start();
    /// Lets the game save, as a closing app does, and discards the engine. The destructor does it if need be.
    void Stop();

private:
    /// One line for each stand-in. What must outlive the engine, such as a server, is a member of this class.
    void InstallStandIns();
    void ChooseServer();

    GameOptions _options;
    std::unique_ptr<LocalServer::EmbeddedServer> _server;
    bool _stopped = false;
};
} // namespace Pourwell::Desktop
