#pragma once

namespace Pourwell::Leaderboard
{
/// Plugs the feature into the game. The game calls it once at start, in the order that the stage and lobby rules give.
void RegisterLeaderboardFeature();
/// Lists the feature's popups; the game calls it with the other screens.
void RegisterLeaderboardScreens();
} // namespace Pourwell::Leaderboard
