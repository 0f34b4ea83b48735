#pragma once

#include "engine/canvas/ui_rect.h"

namespace Pourwell::Lobby
{
/// The living picture of the home page: sky, islands, lagoon and beach. Its bands are shares of the page's height,
/// so it fills a screen of any shape.
void BuildLobbyScenery(UiRect& page);
/// What stands on the beach, for the player to move.
void BuildLobbyDecorations(UiRect& page);
/// A rectangle without size, in the middle of the page at a share of its height.
UiRect& NodeAtHeight(UiRect& page, std::string name, float share);
} // namespace Pourwell::Lobby
