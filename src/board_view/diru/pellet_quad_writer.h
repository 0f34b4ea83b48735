#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/affine.h"

#include <span>

namespace Pourwell::View
{
/// Writes one frame's squares of grains into a mesh that keeps its vertices and triangles from frame to frame: a
/// square costs only its four corners, and nothing is allocated once the mesh has grown. The mesh holds squares of
/// grains alone, whose corners have no texture coordinates or data.
class PelletQuadWriter
{
public:
    static constexpr int VerticesPerQuad = 4;
    static constexpr int IndicesPerQuad = 6;

    /// Makes room for up to maxQuads squares; the mesh's old squares are written over.
    PelletQuadWriter(Mesh& mesh, const Affine& worldToLocal, size_t maxQuads);

    /// An upright square of that side, centred on the point of the world. Inline, for it is written some thousands of
    /// times a frame.
    void Add(Vec2 worldPosition, float size, Color32 color)
    {
        if (_count == _capacity) [[unlikely]]
            ThrowFull();
        WriteSquare(_worldToLocal, worldPosition, size, color, _mesh.vertices.data() + _count * VerticesPerQuad);
        ++_count;
    }
    /// The squares of one block, in order, as Add would write each of them.
    void AddAll(std::span<const Vec2> worldPositions, std::span<const float> sizes, std::span<const Color32> colors);
    size_t Count() const { return _count; }
    /// Leaves the mesh with just the squares written.
    void Finish();

private:
    [[noreturn]] static void ThrowFull();
    /// A grain's corners keep the empty texture coordinates and data with which the mesh made them.
    static void WriteSquare(const Affine& worldToLocal, Vec2 worldPosition, float size, Color32 color, Vertex* corners)
    {
        const Vec2 center = worldToLocal.MapPoint(worldPosition);
        const Vec2 right = worldToLocal.xAxis * (size / 2.0f);
        const Vec2 up = worldToLocal.yAxis * (size / 2.0f);
        corners[0].position = center - right - up;
        corners[1].position = center - right + up;
        corners[2].position = center + right + up;
        corners[3].position = center + right - up;
        for (int corner = 0; corner < VerticesPerQuad; ++corner)
            corners[corner].color = color;
    }
    /// Each square is two triangles around its corners, as Mesh::AddQuad makes them.
    void WriteTriangles(size_t fromQuad, size_t toQuad);

    Mesh& _mesh;
    Affine _worldToLocal;
    size_t _capacity;
    size_t _count = 0;
};
} // namespace Pourwell::View
