#pragma once

namespace Pourwell::Daily
{
/// Plugs the feature into the game. The game calls it once at start, in the order that the stage and lobby rules give.
void RegisterDailyFeature();
/// Its screens, for each start of the engine.
void RegisterDailyScreens();
} // namespace Pourwell::Daily
