#pragma once

#include "engine/render/drawable.h"

namespace Pourwell
{
/// Adds a ribbon along the points, with mitred corners. Its v goes from 0 to 1 across it; its u grows by 1 every
/// tileLength, or once over the whole line when that is 0.
void AddRibbon(Mesh& mesh, std::span<const Vec2> points, float width, Color32 color, float tileLength = 0.0f);

/// Draws a line through points in the object's space.
class WorldLine : public Drawable
{
public:
    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points) { _points = std::move(points); }
    float Width() const { return _width; }
    void SetWidth(float width) { _width = width; }
    /// To be tiled the texture must repeat; a tile length of 0 stretches it.
    void SetTexture(TexturePtr texture, float tileLength = 0.0f);

    void Draw(DrawList& list, const Affine& worldToScreen) override;

private:
    std::vector<Vec2> _points;
    float _width = 0.1f;
    TexturePtr _texture;
    float _tileLength = 0.0f;
    Mesh _mesh;
};
} // namespace Pourwell
