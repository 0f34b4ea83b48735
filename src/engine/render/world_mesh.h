#pragma once

#include "engine/render/drawable.h"

namespace Pourwell
{
/// Draws triangles that are given in the object's space. They may change every frame.
class WorldMesh : public Drawable
{
public:
    Mesh& GetMesh() { return _mesh; }
    const Mesh& GetMesh() const { return _mesh; }
    /// Null draws the vertex colours alone.
    const TexturePtr& GetTexture() const { return _texture; }
    void SetTexture(TexturePtr texture) { _texture = std::move(texture); }

    void Draw(DrawList& list, const Affine& worldToScreen) override;

protected:
    void CopyTo(SceneObject& copy) const override;

private:
    Mesh _mesh;
    TexturePtr _texture;
};
} // namespace Pourwell
