/*
 * Builds a sprite's triangles on demand and draws them. The setters for sprite, flip and fill
 * store their values and clear the cached mesh, which GetMesh fills again when next asked. Bounds
 * are laid out around the pivot first, and one flip is then applied to both bounds and vertices,
 * so the two agree.
 */
#include "engine/render/world_sprite.h"

namespace Pourwell
{
WorldSprite::WorldSprite(SpritePtr sprite, Sorting sorting) : _sprite(std::move(sprite))
{
    SetSorting(sorting);
}

WorldSprite& WorldSprite::Create(SceneObject& parent, std::string name, SpritePtr sprite, Sorting sorting,
                                 Vec2 localPosition)
{
    SceneObject& object = parent.CreateChild(std::move(name));
    // CreateChild does not pass the layer on, so it is done here.
    object.SetLayer(parent.Layer());
    object.SetLocalPosition(localPosition);
    return object.Add<WorldSprite>(std::move(sprite), sorting);
}

void WorldSprite::SetSprite(SpritePtr sprite)
{
    _sprite = std::move(sprite);
    _mesh.Clear();
}

void WorldSprite::SetFlip(bool flipX, bool flipY)
{
    _flipX = flipX;
    _flipY = flipY;
    _mesh.Clear();
}

void WorldSprite::SetFill(SpriteFill fill, Vec2 size)
{
    _fill = fill;
    _size = size;
    _mesh.Clear();
}

Vec2 WorldSprite::Size() const
{
    if (_fill != SpriteFill::Simple)
        return _size;
    return _sprite ? _sprite->WorldSize() : Vec2();
}

Rect WorldSprite::LocalBounds() const
{
    return Flip().MapRect(UnflippedBounds());
}

const Mesh& WorldSprite::GetMesh()
{
    // An empty mesh means out of date. Without a sprite it stays empty.
    if (!_sprite || !_mesh.IsEmpty())
        return _mesh;

    const Color32 white = Color::White().ToBytes();
    const float pixelSize = 1.0f / _sprite->pixelsPerUnit;
    if (_fill == SpriteFill::Sliced)
        _mesh.AddSliced(*_sprite, UnflippedBounds(), white, pixelSize);
    else if (_fill == SpriteFill::Tiled)
        _mesh.AddTiled(*_sprite, UnflippedBounds(), white, pixelSize);
    else
        _mesh.AddSprite(*_sprite, UnflippedBounds(), white);

    const Affine flip = Flip();
    for (Vertex& vertex : _mesh.vertices)
        vertex.position = flip.MapPoint(vertex.position);
    return _mesh;
}

void WorldSprite::Draw(DrawList& list, const Affine& worldToScreen)
{
    if (_sprite)
        DrawMesh(list, worldToScreen, GetMesh(), _sprite->texture);
}

void WorldSprite::CopyTo(SceneObject& copy) const
{
    WorldSprite& sprite = copy.Add<WorldSprite>(_sprite);
    sprite.SetFill(_fill, _size);
    sprite.SetFlip(_flipX, _flipY);
    CopyLookTo(sprite);
}

Rect WorldSprite::UnflippedBounds() const
{
    const Vec2 size = Size();
    // The pivot is a fraction of the size: (0.5, 0) with a size of 2 by 4 puts the corner at (-1,
    // 0), and x runs from -1 to 1.
    const Vec2 corner = _sprite ? -_sprite->pivot * size : Vec2();
    return {corner.x, corner.y, size.x, size.y};
}

Affine WorldSprite::Flip() const
{
    return {{_flipX ? -1.0f : 1.0f, 0.0f}, {0.0f, _flipY ? -1.0f : 1.0f}, {}};
}
} // namespace Pourwell
