#pragma once

namespace Pourwell::DedOzava
{
/// Plugs the feature into the game. The game calls it once at start, in the order that the stage and lobby rules give.
void RegisterDedOzavaFeature();
} // namespace Pourwell::DedOzava
