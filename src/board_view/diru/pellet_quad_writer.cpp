/*
 * Fills a mesh's vertices with squares and reuses its triangles. The constructor sizes the
 * vertices for the most squares expected, Add and AddAll move _count forward through them, and
 * Finish must come last: until then the vertices past _count are leftovers and the triangles may
 * not match.
 */
#include "board_view/diru/pellet_quad_writer.h"

namespace Pourwell::View
{
PelletQuadWriter::PelletQuadWriter(Mesh& mesh, const Affine& worldToLocal, size_t maxQuads)
    : _mesh(mesh), _worldToLocal(worldToLocal), _capacity(maxQuads)
{
    _mesh.vertices.resize(_capacity * VerticesPerQuad);
}

void PelletQuadWriter::ThrowFull()
{
    throw InvalidOperationError("more squares of grains than the writer has room for");
}

void PelletQuadWriter::AddAll(std::span<const Vec2> worldPositions, std::span<const float> sizes,
                              std::span<const Color32> colors)
{
    const size_t count = worldPositions.size();
    // _count never exceeds _capacity, so the unsigned subtraction cannot wrap, as a sum of the two
    // counts could.
    if (_capacity - _count < count)
        ThrowFull();
    // Kept apart from the mesh, so that writing the corners cannot change them.
    const Affine worldToLocal = _worldToLocal;
    Vertex* corners = _mesh.vertices.data() + _count * VerticesPerQuad;
    for (size_t index = 0; index < count; ++index, corners += VerticesPerQuad)
        WriteSquare(worldToLocal, worldPositions[index], sizes[index], colors[index], corners);
    _count += count;
}

void PelletQuadWriter::Finish()
{
    _mesh.vertices.resize(_count * VerticesPerQuad);
    // A square's indices depend only on its number, so those of earlier frames still hold: after
    // 10 squares, a frame of 12 writes only those of squares 10 and 11.
    const size_t trianglesFor = _mesh.indices.size() / IndicesPerQuad;
    _mesh.indices.resize(_count * IndicesPerQuad);
    if (trianglesFor < _count)
        WriteTriangles(trianglesFor, _count);
}

void PelletQuadWriter::WriteTriangles(size_t fromQuad, size_t toQuad)
{
    for (size_t quad = fromQuad; quad < toQuad; ++quad)
    {
        const auto first = static_cast<std::uint32_t>(quad * VerticesPerQuad);
        Mesh::WriteQuadTriangles(
            std::span<std::uint32_t, IndicesPerQuad>(_mesh.indices.data() + quad * IndicesPerQuad, IndicesPerQuad),
            first);
    }
}
} // namespace Pourwell::View
