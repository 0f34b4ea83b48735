#pragma once

#include "engine/canvas/ui_rect.h"
#include "engine/render/mesh.h"

namespace Pourwell
{
class DrawList;

/// Something that is seen, and perhaps hit, in its rectangle on a canvas. For a picture of your own, override
/// FillMesh: it runs at every draw, so nothing needs marking as changed.
class Graphic : public UiComponent
{
public:
    using MeshEffect = std::function<void(Mesh& mesh)>;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    /// A second multiplier, which a Control uses for its pressed and disabled looks.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    const MaterialPtr& GetMaterial() const { return _material; }
    void SetMaterial(MaterialPtr material) { _material = std::move(material); }
    /// Changes the mesh before each draw: a gradient, a bend, letters that hop.
    void SetMeshEffect(MeshEffect effect) { _meshEffect = std::move(effect); }

    /// Whether it takes the pointer, even when it is clear. At first a Label does not, and the others do.
    bool IsHitTarget() const { return _hitTarget; }
    void SetHitTarget(bool hitTarget) { _hitTarget = hitTarget; }
    /// Makes the area that is hit larger than the rectangle, for small buttons.
    void SetHitMargin(float margin) { _hitMargin = margin; }
    /// For a point in its own space. Override it for holes and shapes.
    virtual bool IsHitAt(Vec2 point) const;

    /// Adds its triangles; the tint holds Tint() and the groups' alpha. Override it, in place of FillMesh, to draw
    /// with several textures. It must not change the scene.
    virtual void Draw(DrawList& list, const Affine& toScreen, Color tint);
    /// Triangles in its own space, usually over GetRect().LocalRect(), and coloured with GetColor().
    virtual void FillMesh(Mesh&) {}
    /// Null is white.
    virtual TexturePtr MainTexture() const { return nullptr; }

protected:
    /// The material that it draws with when none is set.
    virtual MaterialPtr DefaultMaterial() const { return nullptr; }
    /// For CopyTo. The copy takes no hits.
    void CopyLookTo(Graphic& copy) const;

private:
    Color _color = Color::White();
    Color _tint = Color::White();
    MaterialPtr _material;
    MeshEffect _meshEffect;
    Mesh _mesh;
    float _hitMargin = 0.0f;
    bool _hitTarget = true;
};

/// Draws nothing, and takes hits over its rectangle.
class HitArea : public Graphic
{
};

/// Clips the drawing and the hits of everything below its object to its upright rectangle on the screen.
class RectClip final : public UiComponent
{
protected:
    void CopyTo(SceneObject& copy) const override { copy.Add<RectClip>(); }
};

/// Clips the drawing of everything below its object to the opaque part of the object's graphic, and its hits to the
/// rectangle. It costs more than a RectClip.
class ShapeMask final : public UiComponent
{
public:
    explicit ShapeMask(bool showsGraphic = true) : _showsGraphic(showsGraphic) {}

    bool ShowsGraphic() const { return _showsGraphic; }

protected:
    void CopyTo(SceneObject& copy) const override { copy.Add<ShapeMask>(_showsGraphic); }

private:
    bool _showsGraphic;
};
} // namespace Pourwell
