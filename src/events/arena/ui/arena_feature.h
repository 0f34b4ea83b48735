#pragma once

namespace Pourwell::Arena
{
/// Plugs the feature into the game. The game calls it once at start, in the order that the stage and lobby rules give.
void RegisterArenaFeature();
/// Lists the feature's screens; the game calls it with the other screens.
void RegisterArenaScreens();
} // namespace Pourwell::Arena
