#pragma once

#include "engine/canvas/graphic.h"

namespace Pourwell::View
{
/// A dim with a round hole, through which alone touches pass.
class TutorialSpotlightGraphic final : public Graphic
{
public:
    static constexpr int CornerSegments = 10;

    /// The square around the hole, in its own space.
    const std::optional<Rect>& Hole() const { return _hole; }
    /// A circle in the middle of the bounds, as wide as their shorter side times the scale.
    void SetCircularHole(const Rect& bounds, float scale);

    void FillMesh(Mesh& mesh) override;
    bool IsHitAt(Vec2 point) const override;

private:
    void AddBand(Mesh& mesh, Vec2 min, Vec2 max) const;
    void AddCorner(Mesh& mesh, Vec2 corner, float startDegrees) const;

    std::optional<Rect> _hole;
};
} // namespace Pourwell::View
