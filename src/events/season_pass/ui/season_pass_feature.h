#pragma once

namespace Pourwell::SeasonPass
{
/// Plugs the feature into the game. The game calls it once at start, in the order that the stage and lobby rules give.
void RegisterSeasonPassFeature();
} // namespace Pourwell::SeasonPass
