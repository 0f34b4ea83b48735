#pragma once

namespace Pourwell::FreeCash
{
/// Plugs the feature into the game. The game calls it once at start, in the order that the stage and lobby rules give.
void RegisterFreeCashFeature();
/// Its screens, for each start of the engine.
void RegisterFreeCashScreens();
} // namespace Pourwell::FreeCash
