#pragma once

#include "engine/scene/scene_object.h"

namespace Pourwell::Game
{
struct HammerFlight
{
    Vec2 from;
    Vec2 wallCenter;
    float wallCellSize = 1.0f;
    /// Until the hit. With none left the hammer strikes where it is.
    float seconds = 0.0f;
};

/// A hammer flies to a wall, winds up, strikes it, and is gone.
void PlayHammerFlight(SceneObject& effectsRoot, const HammerFlight& flight);
} // namespace Pourwell::Game
