#pragma once

#include "engine/canvas/graphic.h"

namespace Pourwell::Team
{
/// Draws nothing and takes the presses over a list's viewport, so that a drag that starts between the rows, or below
/// the last, still scrolls the list.
class TeamRaycastArea final : public HitArea
{
public:
    /// Keeps a graphic that the viewport already has, and makes it take presses.
    static void EnsureOn(UiRect* viewport);
};
} // namespace Pourwell::Team
