#pragma once

#include "engine/canvas/ui_rect.h"

namespace Pourwell::Game
{
/// Keeps its rectangle, a column of parts that keep their sizes, between a band along the top of its parent and one
/// along its bottom. The column stands at its preferred height while that leaves both bands clear, moves back inside
/// them where it would not, and where it is taller than the room between them it shrinks to fill that room.
class ColumnBetweenBands final : public UiComponent
{
public:
    struct Placement
    {
        /// Of the column's centre, from the parent's.
        float preferredY = 0.0f;
        float topBand = 0.0f;
        float bottomBand = 0.0f;
    };

    void Set(const Placement& placement);

protected:
    void OnEnable() override { Apply(); }
    void OnUpdate() override { Apply(); }

private:
    void Apply();

    Placement _placement;
};
} // namespace Pourwell::Game
