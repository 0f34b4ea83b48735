#pragma once

namespace Pourwell::EndlessTreasure
{
/// Plugs the feature into the game. The game calls it once at start, in the order that the stage and lobby rules give.
void RegisterEndlessTreasureFeature();
/// Lists the ladder's popups, as the game does at each start of the engine.
void RegisterEndlessTreasureScreens();
} // namespace Pourwell::EndlessTreasure
