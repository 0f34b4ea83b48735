/*
 * Keeps a mesh in step with the mask's sprite and hands it out with the matrix, texture and cutoff
 * that cut other drawables.
 */
#include "engine/render/sprite_mask.h"

namespace Pourwell
{
void SpriteMask::SetSprite(SpritePtr sprite)
{
    _sprite = std::move(sprite);
    _mesh.Clear();
    if (_sprite)
        _mesh.AddSprite(*_sprite, _sprite->Bounds(), Color::White().ToBytes());
}

void SpriteMask::SetRange(std::string_view layerName, int backOrder, int frontOrder)
{
    _back = Sorting::In(layerName, backOrder);
    _front = Sorting::In(layerName, frontOrder);
}

bool SpriteMask::ActsOn(Sorting sorting) const
{
    return sorting > _back && sorting <= _front;
}

MaskShape SpriteMask::Shape(const Affine& worldToScreen) const
{
    // Points at this mask's own mesh, so the shape must not outlive the mask, and SetSprite
    // changes it.
    return {&_mesh, worldToScreen * Object().WorldMatrix(), _sprite ? _sprite->texture : nullptr, _alphaCutoff};
}

void SpriteMask::CopyTo(SceneObject& copy) const
{
    // The constructor rebuilds the mesh from the sprite; other settings must be copied here one by
    // one.
    SpriteMask& mask = copy.Add<SpriteMask>(_sprite);
    mask.SetEnabled(IsEnabled());
    mask._alphaCutoff = _alphaCutoff;
    mask._back = _back;
    mask._front = _front;
}
} // namespace Pourwell
