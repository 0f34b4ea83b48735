#pragma once

namespace Pourwell::RuruzuzaZirur
{
/// Plugs the feature into the game. The game calls it once at start, in the order that the stage and lobby rules give.
void RegisterRuruzuzaZirurFeature();
} // namespace Pourwell::RuruzuzaZirur
