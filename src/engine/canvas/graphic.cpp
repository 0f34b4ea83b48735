/*
 * Gives graphics a default hit test on their rectangle, and draws them by refilling one kept mesh
 * at each call.
 */
#include "engine/canvas/graphic.h"

#include "engine/render/draw_list.h"

namespace Pourwell
{
bool Graphic::IsHitAt(Vec2 point) const
{
    return GetRect().LocalRect().Expanded(_hitMargin).Contains(point);
}

void Graphic::Draw(DrawList& list, const Affine& toScreen, Color tint)
{
    // Looks only at its own colour, and only skips the drawing: a clear graphic can still be hit.
    if (_color.a <= 0.0f)
        return;
    _mesh.Clear();
    FillMesh(_mesh);
    if (_meshEffect)
        _meshEffect(_mesh);
    if (!_mesh.IsEmpty())
        list.Add(_mesh, toScreen, MainTexture(), _material ? _material : DefaultMaterial(), tint);
}

void Graphic::CopyLookTo(Graphic& copy) const
{
    copy._color = _color;
    copy._material = _material;
    copy._hitTarget = false;
    copy.SetEnabled(IsEnabled());
}
} // namespace Pourwell
