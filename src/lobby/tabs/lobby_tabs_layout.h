#pragma once

#include "lobby/tabs/ui_lobby_tabs.h"

namespace Pourwell::Lobby
{
/// How much of the bottom of a page's safe area the tab bar covers.
inline constexpr float TabBarHeight = 180.0f;
/// The selected tab's button stands this high above the bottom of the safe area, over the rim of the bar.
inline constexpr float RaisedTabHeight = 213.0f;

/// What the lobby's template says about one tab.
struct LobbyTabEntry
{
    int index = 0;
    /// Its button is "<name>Tab", and its page "<name>Panel".
    std::string name;
    std::string iconKey;
    std::string captionKey;
    /// Fills the page, which covers the whole screen. A tab without one is locked.
    std::function<void(UiRect& panel)> buildPanel;
};

/// Builds the pages and the bar, with the buttons from left to right in the order of the entries.
UI_LobbyTabs& BuildLobbyTabs(UiRect& root, const std::vector<LobbyTabEntry>& entries);
} // namespace Pourwell::Lobby
