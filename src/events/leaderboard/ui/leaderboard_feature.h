#pragma once

namespace Pourwell::Leaderboard
{
/// Plugs the feature into the game. The game calls it once at start, in the order that the stage and lobby rules give.
void RegisterLeaderboardFeature();
} // namespace Pourwell::Leaderboard
