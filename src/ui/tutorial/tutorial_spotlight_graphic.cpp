/*
 * Draws a dim around a circular hole and lets touches through that circle. Four bands surround the
 * square that encloses the hole, and four fans fill the square's corners outside the circle.
 * Drawing and hit test read the same _hole, so what looks open is what passes touches.
 */
#include "ui/tutorial/tutorial_spotlight_graphic.h"

namespace Pourwell::View
{
void TutorialSpotlightGraphic::SetCircularHole(const Rect& bounds, float scale)
{
    const float side = std::min(bounds.width, bounds.height) * scale;
    // Bounds of 200 by 120 with a scale of 1.5 give a circle 180 wide around the same centre.
    _hole = Rect::FromCenter(bounds.Center(), {side, side});
}

void TutorialSpotlightGraphic::FillMesh(Mesh& mesh)
{
    const Rect whole = GetRect().LocalRect();
    if (!_hole)
    {
        AddBand(mesh, whole.Min(), whole.Max());
        return;
    }
    const Rect& hole = *_hole;
    // The upper and lower bands take the full width and the side bands only the hole's height.
    // None overlap, so a translucent colour is not blended twice.
    AddBand(mesh, {whole.x, hole.YMax()}, whole.Max());
    AddBand(mesh, whole.Min(), {whole.XMax(), hole.y});
    AddBand(mesh, {whole.x, hole.y}, {hole.x, hole.YMax()});
    AddBand(mesh, {hole.XMax(), hole.y}, {whole.XMax(), hole.YMax()});
    AddCorner(mesh, {hole.x, hole.YMax()}, 180.0f);
    AddCorner(mesh, hole.Max(), 90.0f);
    AddCorner(mesh, {hole.XMax(), hole.y}, 0.0f);
    AddCorner(mesh, hole.Min(), -90.0f);
}

bool TutorialSpotlightGraphic::IsHitAt(Vec2 point) const
{
    const bool isInHole = _hole && Distance(point, _hole->Center()) <= _hole->width / 2.0f;
    return !isInHole && Graphic::IsHitAt(point);
}

void TutorialSpotlightGraphic::AddBand(Mesh& mesh, Vec2 min, Vec2 max) const
{
    // A hole that touches the rectangle's edge leaves no room for a band there, so that band is
    // skipped.
    if (const Rect band = Rect::FromMinMax(min, max); !band.IsEmpty())
        mesh.AddRect(band, Mesh::WholeTexture, GetColor().ToBytes());
}

void TutorialSpotlightGraphic::AddCorner(Mesh& mesh, Vec2 corner, float startDegrees) const
{
    // Each corner's quarter circle takes 10 steps of -9 degrees: 11 points on the arc, joined to
    // the corner by 10 triangles.
    constexpr float StepDegrees = -90.0f / CornerSegments;
    const Color32 color = GetColor().ToBytes();
    const int apex = mesh.AddVertex({.position = corner, .color = color});
    for (int step = 0; step <= CornerSegments; ++step)
    {
        const Vec2 direction = DirectionOf(startDegrees + StepDegrees * static_cast<float>(step));
        const int onArc =
            mesh.AddVertex({.position = _hole->Center() + direction * _hole->Size() / 2.0f, .color = color});
        if (step > 0)
            mesh.AddTriangle(apex, onArc, onArc - 1);
    }
}
} // namespace Pourwell::View
