#pragma once

namespace Pourwell::RuruzuzaZirur
{
/// Plugs the feature into the game. The game calls it once at start, in the order that the stage and lobby rules give.
void RegisterRuruzuzaZirurFeature();
/// The templates of the ladder's screens, which the engine forgets when it starts over.
void RegisterRuruzuzaZirurScreens();
} // namespace Pourwell::RuruzuzaZirur
