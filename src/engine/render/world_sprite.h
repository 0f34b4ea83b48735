#pragma once

#include "engine/render/drawable.h"

namespace Pourwell
{
enum class SpriteFill
{
    Simple,
    Sliced,
    Tiled
};

/// Draws a sprite in the world, with its pivot at the object's position.
class WorldSprite : public Drawable
{
public:
    explicit WorldSprite(SpritePtr sprite = {}, Sorting sorting = {});

    /// A new child object that shows the sprite.
    static WorldSprite& Create(SceneObject& parent, std::string name, SpritePtr sprite, Sorting sorting,
                               Vec2 localPosition = {});

    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite);
    bool FlipX() const { return _flipX; }
    bool FlipY() const { return _flipY; }
    void SetFlip(bool flipX, bool flipY);

    SpriteFill Fill() const { return _fill; }
    /// Sizes are in the object's units.
    void SetSliced(Vec2 size) { SetFill(SpriteFill::Sliced, size); }
    void SetTiled(Vec2 size) { SetFill(SpriteFill::Tiled, size); }
    void SetFill(SpriteFill fill, Vec2 size);
    /// The sprite's own size when it is drawn simply.
    Vec2 Size() const;

    Rect LocalBounds() const;
    Rect WorldBounds() const { return Object().WorldMatrix().MapRect(LocalBounds()); }
    /// Its triangles in the object's space, flipped, in white.
    const Mesh& GetMesh();

    void Draw(DrawList& list, const Affine& worldToScreen) override;

protected:
    void CopyTo(SceneObject& copy) const override;

private:
    Rect UnflippedBounds() const;
    Affine Flip() const;

    SpritePtr _sprite;
    SpriteFill _fill = SpriteFill::Simple;
    Vec2 _size;
    bool _flipX = false;
    bool _flipY = false;
    /// Emptied by every change, and built again when it is needed.
    Mesh _mesh;
};
} // namespace Pourwell
