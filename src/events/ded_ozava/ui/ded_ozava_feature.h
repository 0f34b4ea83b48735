#pragma once

namespace Pourwell::DedOzava
{
/// Plugs the feature into the game. The game calls it once at start, in the order that the stage and lobby rules give.
void RegisterDedOzavaFeature();
/// Lists the race's popups, as the game does at each start of the engine.
void RegisterDedOzavaScreens();
} // namespace Pourwell::DedOzava
