#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/sorting.h"

namespace Pourwell
{
/// Something that is seen in the world, through the main camera, while it is active and enabled.
class Drawable : public Sorted
{
public:
    /// Adds its triangles. It must not change the scene.
    virtual void Draw(DrawList& list, const Affine& worldToScreen) = 0;

    /// Which side of the sprite masks in range it shows on; nothing ignores them.
    std::optional<MaskSide> Masking() const { return _masking; }
    void SetMasking(std::optional<MaskSide> side) { _masking = side; }
    const MaterialPtr& GetMaterial() const { return _material; }
    void SetMaterial(MaterialPtr material) { _material = std::move(material); }
    /// Multiplies all that it draws.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

protected:
    /// Adds a mesh that is in the object's space, with the material and the colour.
    void DrawMesh(DrawList& list, const Affine& worldToScreen, const Mesh& mesh, const TexturePtr& texture) const;
    void CopyLookTo(Drawable& copy) const;

private:
    std::optional<MaskSide> _masking;
    MaterialPtr _material;
    Color _color = Color::White();
};

namespace World
{
/// Adds the main camera's background and every Drawable of all scenes, sorted and masked. Without a camera it adds
/// nothing.
void Draw(DrawList& list);
} // namespace World
} // namespace Pourwell
