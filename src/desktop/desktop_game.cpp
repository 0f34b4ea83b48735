#include "desktop/desktop_game.h"

#include "app/boot/game_entry.h"
#include "base/log.h"
#include "desktop/driver_switches.h"
#include "desktop/stand_ins/billing_stand_in.h"
#include "desktop/stand_ins/stand_ins.h"
#include "engine/scene/frame_loop.h"
#include "engine/system/application.h"
#include "engine/system/resources.h"
#include "local_server/embedded_server.h"
#include "server/server_config.h"

#include <csignal>

namespace Pourwell::Desktop
{
DesktopGame::DesktopGame(GameOptions options) : _options(std::move(options))
{
    // A peer that hangs up is an error of that socket, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
    Application::OpenDataFolder(_options.dataFolder);
    // A driven run keeps the switches, since they are meant for it.
    if (!_options.driven)
        ForgetDriverSwitches();
    InstallStandIns();
}

DesktopGame::~DesktopGame()
{
    Guarded("[DesktopGame] Shutting down failed", [this] { Stop(); });
}

void DesktopGame::Start()
{
    StartGame();
}

void DesktopGame::Stop()
{
    // The flag is set before the work, so the destructor does nothing after an explicit Stop, even
    // one that threw halfway.
    if (std::exchange(_stopped, true))
        return;
    Application::Shutdown();
    Engine::Reset();
}

void DesktopGame::InstallStandIns()
{
    ChooseServer();
    InstallPlatformStandIns(_options.testDevice);
    InstallBillingStandIn();
}

void DesktopGame::ChooseServer()
{
    Server::ServerConfig* config = Server::ServerConfig::Load();
    if (!config)
        throw IoError("The game's settings are missing.");
    // An address from the options wins over the one in the settings. Only when both are empty does
    // an embedded server start.
    if (!_options.serverUrl.empty())
        config->baseUrl = _options.serverUrl;
    if (config->baseUrl.empty())
        _server =
            std::make_unique<LocalServer::EmbeddedServer>(Resources::BakedFolder() / LocalServer::DataFilesFolderName);
}
} // namespace Pourwell::Desktop
