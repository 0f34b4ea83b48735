/*
 * Turns a list of points into a ribbon of triangles and draws it. Each distinct point yields a
 * right and a left vertex, pushed apart by EdgeOffset, and every point after the first is joined
 * to the one before by two triangles. Draw rebuilds the mesh each time, so the setters have
 * nothing to invalidate.
 */
#include "engine/render/world_line.h"

namespace Pourwell
{
namespace
{
/// A sharp corner sticks out at most twice as far as the line's edge.
constexpr float SmallestMitreCosine = 0.5f;

/// From the centre line to the left edge of a line that is two units wide.
Vec2 EdgeOffset(const std::vector<Vec2>& path, std::size_t index)
{
    // The last point has no segment after it and uses the one before. The path needs two points,
    // or size() - 2 wraps around.
    const std::size_t segment = std::min(index, path.size() - 2);
    const Vec2 outgoing = (path[segment + 1] - path[segment]).Normalized();
    const Vec2 incoming = index > 0 ? (path[index] - path[index - 1]).Normalized() : outgoing;
    const Vec2 tangent = (incoming + outgoing).Normalized();
    // Dividing by the cosine keeps the edges parallel to the line: at a right-angled corner it is
    // about 0.71, so the offset grows to about 1.41.
    return tangent.Perpendicular() / std::max(Dot(tangent, outgoing), SmallestMitreCosine);
}
} // namespace

void AddRibbon(Mesh& mesh, std::span<const Vec2> points, float width, Color32 color, float tileLength)
{
    std::vector<Vec2> path;
    // Equal neighbours would make a segment without a direction.
    std::ranges::unique_copy(points, std::back_inserter(path));
    if (path.size() < 2)
        return;

    std::vector<float> distances{0.0f};
    for (std::size_t index = 1; index < path.size(); ++index)
        distances.push_back(distances.back() + Distance(path[index - 1], path[index]));
    const float period = tileLength > 0.0f ? tileLength : distances.back();

    for (std::size_t index = 0; index < path.size(); ++index)
    {
        const Vec2 offset = EdgeOffset(path, index) * (width * 0.5f);
        const float along = distances[index] / period;
        const int right = mesh.AddVertex({path[index] - offset, {along, 0.0f}, color});
        const int left = mesh.AddVertex({path[index] + offset, {along, 1.0f}, color});
        if (index == 0)
            continue;
        // Vertices come in pairs, so right - 2 and left - 2 belong to the previous point.
        mesh.AddTriangle(right - 2, left - 2, left);
        mesh.AddTriangle(left, right, right - 2);
    }
}

void WorldLine::SetTexture(TexturePtr texture, float tileLength)
{
    _texture = std::move(texture);
    _tileLength = tileLength;
}

void WorldLine::Draw(DrawList& list, const Affine& worldToScreen)
{
    _mesh.Clear();
    AddRibbon(_mesh, _points, _width, Color::White().ToBytes(), _tileLength);
    DrawMesh(list, worldToScreen, _mesh, _texture);
}
} // namespace Pourwell
