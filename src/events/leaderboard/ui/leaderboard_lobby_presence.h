#pragma once

#include "app/feature/lobby_presence.h"

namespace Pourwell::Leaderboard
{
/// The index of the leaderboard's tab in the lobby's bar.
inline constexpr int LeaderboardTabIndex = 2;

/// The leaderboard's page behind its tab, and the week's result and the guide on entering the lobby.
Lobby::LobbyPresence MakeLeaderboardLobbyPresence();

/// The reward or the week-end popup of a week whose result waits; false when none opened.
bool TryAutoOpenLeaderboardResult();
/// The first visit of the unlocked leaderboard shows its page, which opens the guide.
bool TryAutoOpenLeaderboardInfo();
} // namespace Pourwell::Leaderboard
