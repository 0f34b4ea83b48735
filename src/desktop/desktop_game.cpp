#include "desktop/desktop_game.h"

#include "app/boot/game_entry.h"
#include "base/log.h"
#include "engine/scene/frame_loop.h"
#include "engine/system/application.h"

#include <csignal>

namespace Pourwell::Desktop
{
DesktopGame::DesktopGame(GameOptions options) : _options(std::move(options))
{
    // A peer that hangs up is an error of that socket, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
    Application::OpenDataFolder(_options.dataFolder);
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
    if (std::exchange(_stopped, true))
        return;
    Application::Shutdown();
    Engine::Reset();
}

void DesktopGame::InstallStandIns() {}
} // namespace Pourwell::Desktop
