#pragma once

namespace Pourwell::Daily
{
/// Plugs the feature into the game. The game calls it once at start, in the order that the stage and lobby rules give.
void RegisterDailyFeature();
/// Its screens, for each start of the engine.
void RegisterDailyScreens();
/// Clears, on every lobby, the mark that the delivery popup was already shown since the app started, so that the
/// lobby may open it by itself again (the developer menu uses it).
void ResetDailyDeliveryAutoOpen();
} // namespace Pourwell::Daily
