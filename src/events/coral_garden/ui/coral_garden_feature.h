#pragma once

namespace Pourwell::CoralGarden
{
/// Plugs the feature into the game. The game calls it once at start, in the order that the stage and lobby rules give.
void RegisterCoralGardenFeature();
/// The templates of the tower's screens, which the engine forgets when it starts over.
void RegisterCoralGardenScreens();
} // namespace Pourwell::CoralGarden
