#pragma once

#include "engine/render/material.h"
#include "engine/render/sprite.h"

#include <cstdint>
#include <span>

namespace Pourwell
{
struct Vertex
{
    Vec2 position;
    Vec2 uv{};
    /// With straight alpha.
    Color32 color{255, 255, 255, 255};
    /// Reaches the shader as it is.
    Vec4 data{};
};

/// Triangles. Both sides are drawn, so their winding does not matter.
struct Mesh
{
    static constexpr Rect WholeTexture{0.0f, 0.0f, 1.0f, 1.0f};

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    bool IsEmpty() const { return indices.empty(); }
    /// Keeps the memory.
    void Clear();
    Rect Bounds() const;

    /// Returns the vertex's index.
    int AddVertex(const Vertex& vertex);
    void AddTriangle(int first, int second, int third);
    /// The corners in order around the quad.
    void AddQuad(const Vertex& first, const Vertex& second, const Vertex& third, const Vertex& fourth);
    /// The two triangles of a quad whose corners, in order around it, are the four vertices from first on.
    static void WriteQuadTriangles(std::span<std::uint32_t, 6> quad, std::uint32_t first);
    /// Its vertices are the lower left, upper left, upper right and lower right corner.
    void AddRect(const Rect& rect, const Rect& uv, Color32 color, Vec4 data = {});

    /// Stretches the sprite over the rectangle.
    void AddSprite(const Sprite& sprite, const Rect& rect, Color32 color);
    /// Stretches only the middle. pixelSize is the size of one of the sprite's pixels in the mesh's units; borders
    /// that do not fit shrink.
    void AddSliced(const Sprite& sprite, const Rect& rect, Color32 color, float pixelSize, bool fillCenter = true);
    /// Repeats the middle, and the edges along their length, from the lower left corner.
    void AddTiled(const Sprite& sprite, const Rect& rect, Color32 color, float pixelSize);
};
} // namespace Pourwell
