#pragma once

#include "app/dev/dev_menu_access.h"

#include <functional>
#include <memory>

namespace Pourwell
{
class IDevMenuActions;

/// The developer menu in the lobby: the settings panel's title is its hidden control.
class LobbyDevMenu
{
public:
    /// currentLevel is the lobby's level of the active stage source; loadLevel loads a level or throws.
    LobbyDevMenu(std::function<int()> currentLevel, std::function<void(int level)> loadLevel, std::stop_token lifetime);
    ~LobbyDevMenu();

    /// What a tap on the hidden control does.
    void RegisterAccess() { _access->RegisterAccess(); }

private:
    std::shared_ptr<IDevMenuActions> _actions;
    std::unique_ptr<DevMenuAccessController> _access;
};
} // namespace Pourwell
