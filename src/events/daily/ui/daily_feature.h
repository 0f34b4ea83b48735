#pragma once

#include "app/feature/lobby_presence.h"

namespace Pourwell::Daily
{
/// Plugs the feature into the game. The game calls it once at start, in the order that the stage and lobby rules give.
void RegisterDailyFeature();
/// What the feature shows in one lobby: the daily reward's icon, the two popups of the lobby's entry, and the
/// delivery once the home page settles, or is idle on a new day, when the lobby has not offered that day's yet.
Lobby::LobbyPresence MakeDailyLobbyPresence();
/// Its screens, for each start of the engine.
void RegisterDailyScreens();
/// Clears, on every lobby, the mark that the delivery popup was already shown that day, so that the lobby may open it
/// by itself again (the developer menu uses it).
void ResetDailyDeliveryAutoOpen();
} // namespace Pourwell::Daily
