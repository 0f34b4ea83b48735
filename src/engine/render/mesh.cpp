#include "engine/render/mesh.h"

namespace Pourwell
{
namespace
{
/// A guard against a tiny tile in a huge rectangle.
constexpr float MaxTilesPerAxis = 256.0f;

/// A stretch along one axis, with the part of the sprite that it shows.
struct Strip
{
    float from = 0.0f;
    float to = 0.0f;
    float uvFrom = 0.0f;
    float uvTo = 0.0f;
    bool isMiddle = false;
};

/// One axis of a sprite and of the rectangle that it is laid over.
struct Axis
{
    Strip whole;
    float pixels = 0.0f;
    float lowBorder = 0.0f;
    float highBorder = 0.0f;
};

std::vector<Strip> Cut(const Axis& axis, float pixelSize, bool tiled)
{
    const Strip& whole = axis.whole;
    const float borders = axis.lowBorder + axis.highBorder;
    const float borderPixel = borders > 0.0f ? std::min(pixelSize, (whole.to - whole.from) / borders) : 0.0f;
    const float uvPerPixel = (whole.uvTo - whole.uvFrom) / axis.pixels;
    const Strip middle{whole.from + axis.lowBorder * borderPixel, whole.to - axis.highBorder * borderPixel,
                       whole.uvFrom + axis.lowBorder * uvPerPixel, whole.uvTo - axis.highBorder * uvPerPixel, true};

    std::vector<Strip> strips{{whole.from, middle.from, whole.uvFrom, middle.uvFrom}};
    const float length = middle.to - middle.from;
    const float tile = std::max((axis.pixels - borders) * pixelSize, length / MaxTilesPerAxis);
    if (tiled && axis.pixels > borders && tile > 0.0f)
    {
        for (int index = 0; index < CeilToInt(length / tile); ++index)
        {
            const float from = middle.from + static_cast<float>(index) * tile;
            const float to = std::min(middle.from + static_cast<float>(index + 1) * tile, middle.to);
            strips.push_back({from, to, middle.uvFrom, Lerp(middle.uvFrom, middle.uvTo, (to - from) / tile), true});
        }
    }
    else
    {
        strips.push_back(middle);
    }
    strips.push_back({middle.to, whole.to, middle.uvTo, whole.uvTo});
    std::erase_if(strips, [](const Strip& strip) { return strip.to <= strip.from; });
    return strips;
}

/// A squeezed middle would be drawn from a coarser mipmap than its borders, and show as a blurred seam between them.
/// So it shows only as much of the sprite as fits. This is for columns: rows carry the slabs' gradients.
std::vector<Strip> CropSqueezedMiddle(std::vector<Strip> strips, const Axis& axis, float pixelSize)
{
    const float borders = axis.lowBorder + axis.highBorder;
    const float naturalLength = (axis.pixels - borders) * pixelSize;
    for (Strip& strip : strips)
    {
        const float length = strip.to - strip.from;
        if (!strip.isMiddle || borders <= 0.0f || length >= naturalLength)
            continue;
        const float cut = (strip.uvTo - strip.uvFrom) * (1.0f - length / naturalLength) / 2.0f;
        strip.uvFrom += cut;
        strip.uvTo -= cut;
    }
    return strips;
}

Axis Horizontal(const Sprite& sprite, const Rect& rect)
{
    const Rect uv = sprite.Uv();
    return {{rect.x, rect.XMax(), uv.x, uv.XMax()}, sprite.size.x, sprite.border.left, sprite.border.right};
}

Axis Vertical(const Sprite& sprite, const Rect& rect)
{
    const Rect uv = sprite.Uv();
    return {{rect.y, rect.YMax(), uv.y, uv.YMax()}, sprite.size.y, sprite.border.bottom, sprite.border.top};
}

void AddGrid(Mesh& mesh, const std::vector<Strip>& columns, const std::vector<Strip>& rows, Color32 color,
             bool fillCenter)
{
    for (const Strip& row : rows)
    {
        for (const Strip& column : columns)
        {
            if (!fillCenter && row.isMiddle && column.isMiddle)
                continue;
            // The corners are given one by one: going through a width would open hairline cracks between cells.
            mesh.AddQuad({{column.from, row.from}, {column.uvFrom, row.uvFrom}, color},
                         {{column.from, row.to}, {column.uvFrom, row.uvTo}, color},
                         {{column.to, row.to}, {column.uvTo, row.uvTo}, color},
                         {{column.to, row.from}, {column.uvTo, row.uvFrom}, color});
        }
    }
}
} // namespace

void Mesh::Clear()
{
    vertices.clear();
    indices.clear();
}

Rect Mesh::Bounds() const
{
    if (vertices.empty())
        return {};
    Vec2 lowest = vertices.front().position;
    Vec2 highest = lowest;
    for (const Vertex& vertex : vertices)
    {
        lowest = Min(lowest, vertex.position);
        highest = Max(highest, vertex.position);
    }
    return Rect::FromMinMax(lowest, highest);
}

int Mesh::AddVertex(const Vertex& vertex)
{
    vertices.push_back(vertex);
    return CountOf(vertices) - 1;
}

void Mesh::AddTriangle(int first, int second, int third)
{
    for (const int index : {first, second, third})
        indices.push_back(static_cast<std::uint32_t>(index));
}

void Mesh::AddQuad(const Vertex& first, const Vertex& second, const Vertex& third, const Vertex& fourth)
{
    const auto start = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back(first);
    vertices.push_back(second);
    vertices.push_back(third);
    vertices.push_back(fourth);
    // Written in place: inserting a list of six is a call of its own, and most meshes are made of quads.
    const size_t at = indices.size();
    indices.resize(at + 6);
    WriteQuadTriangles(std::span<std::uint32_t, 6>(indices.data() + at, 6), start);
}

void Mesh::WriteQuadTriangles(std::span<std::uint32_t, 6> quad, std::uint32_t first)
{
    quad[0] = first;
    quad[1] = first + 1;
    quad[2] = first + 2;
    quad[3] = first + 2;
    quad[4] = first + 3;
    quad[5] = first;
}

void Mesh::AddRect(const Rect& rect, const Rect& uv, Color32 color, Vec4 data)
{
    AddQuad({rect.Min(), uv.Min(), color, data}, {{rect.x, rect.YMax()}, {uv.x, uv.YMax()}, color, data},
            {rect.Max(), uv.Max(), color, data}, {{rect.XMax(), rect.y}, {uv.XMax(), uv.y}, color, data});
}

void Mesh::AddSprite(const Sprite& sprite, const Rect& rect, Color32 color)
{
    AddRect(rect, sprite.Uv(), color);
}

void Mesh::AddSliced(const Sprite& sprite, const Rect& rect, Color32 color, float pixelSize, bool fillCenter)
{
    if (!rect.IsEmpty())
    {
        const Axis horizontal = Horizontal(sprite, rect);
        AddGrid(*this, CropSqueezedMiddle(Cut(horizontal, pixelSize, false), horizontal, pixelSize),
                Cut(Vertical(sprite, rect), pixelSize, false), color, fillCenter);
    }
}

void Mesh::AddTiled(const Sprite& sprite, const Rect& rect, Color32 color, float pixelSize)
{
    if (!rect.IsEmpty())
    {
        AddGrid(*this, Cut(Horizontal(sprite, rect), pixelSize, true), Cut(Vertical(sprite, rect), pixelSize, true),
                color, true);
    }
}
} // namespace Pourwell
