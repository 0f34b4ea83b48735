/*
 * Builds the triangles of sprites and textures, whether stretched, tiled, sliced or partly filled.
 * For a partial fill, FillMesh first puts the whole picture into a temporary mesh; each of its
 * triangles is then cut along lines, with positions and texture coordinates interpolated at the
 * cuts. So each fill method works on sliced pictures as on plain ones. The layout code measures
 * the same sprite to report a preferred size.
 */
#include "engine/canvas/image.h"

namespace Pourwell
{
namespace
{
// Keeps the multiplier above zero, as FillMesh and MeasureLayout divide by it.
constexpr float SmallestMultiplier = 0.01f;
constexpr float FullTurn = 360.0f;
constexpr float HalfTurn = 180.0f;

/// The side of a line towards which its normal points.
struct HalfPlane
{
    Vec2 point;
    Vec2 normal;

    // Positive on the kept side and zero on the line.
    float DistanceOf(const Vertex& vertex) const { return Dot(vertex.position - point, normal); }
};

// Follows the edges in order, keeping the corners on or inside the line and adding a corner where
// an edge crosses it. A convex polygon stays convex, and an empty one stays empty.
std::vector<Vertex> CutPolygon(const std::vector<Vertex>& polygon, const HalfPlane& keep)
{
    std::vector<Vertex> kept;
    for (std::size_t index = 0; index < polygon.size(); ++index)
    {
        const Vertex& from = polygon[index];
        const Vertex& to = polygon[(index + 1) % polygon.size()];
        const float fromDistance = keep.DistanceOf(from);
        const float toDistance = keep.DistanceOf(to);
        if (fromDistance >= 0.0f)
            kept.push_back(from);
        // Negative only if the ends lie on opposite sides. A corner exactly on the line gives
        // zero, so it is not added twice, and the division below never has a zero divisor.
        if (fromDistance * toDistance < 0.0f)
        {
            // Distances 3 and -1 give 3 / 4, so the cut is at 0.75 of the way. Colour and data are
            // taken from the first end as they are.
            const float t = fromDistance / (fromDistance - toDistance);
            kept.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), from.color, from.data});
        }
    }
    return kept;
}

/// Adds the part of the source that lies in all the half planes.
void AddCut(Mesh& mesh, const Mesh& source, std::initializer_list<HalfPlane> planes)
{
    for (std::size_t first = 0; first < source.indices.size(); first += 3)
    {
        std::vector<Vertex> polygon;
        for (std::size_t corner = first; corner < first + 3; ++corner)
            polygon.push_back(source.vertices[source.indices[corner]]);
        for (const HalfPlane& plane : planes)
            polygon = CutPolygon(polygon, plane);

        const int base = CountOf(mesh.vertices);
        mesh.vertices.insert(mesh.vertices.end(), polygon.begin(), polygon.end());
        // A fan around the first corner, which is right because the polygon is convex. A triangle
        // cut twice can have five corners and gives three triangles; one with fewer than three
        // corners left gives none.
        for (int corner = 2; corner < CountOf(polygon); ++corner)
            mesh.AddTriangle(base, base + corner - 1, base + corner);
    }
}

/// Sign 1 sweeps counter-clockwise. A wedge of two half planes is at most a half turn, so there may be two.
void AddSweep(Mesh& mesh, const Mesh& source, Vec2 center, float degrees, float sign)
{
    const auto aheadOf = [sign](float angle) { return DirectionOf(sign * angle) * -sign; };
    // For 270 degrees this adds a wedge from 0 to 180 and another from 180 to 270. Each lies ahead
    // of its start line and behind its end line, hence the negated second normal.
    for (float from = 0.0f; from < degrees; from += HalfTurn)
        AddCut(mesh, source, {{center, aheadOf(from)}, {center, -aheadOf(std::min(degrees, from + HalfTurn))}});
}

void AddFilled(Mesh& mesh, const Mesh& whole, const Rect& rect, FillMethod method, float amount)
{
    // Scaled on both axes, but the normals below have a zero that cancels the other one. From the
    // left, a width of 200 and an amount of 0.25 keep the first 50 units.
    const Vec2 filled = rect.Size() * amount;
    switch (method)
    {
    case FillMethod::FromLeft:
        return AddCut(mesh, whole, {{rect.Min() + filled, {-1.0f, 0.0f}}});
    case FillMethod::FromRight:
        return AddCut(mesh, whole, {{rect.Max() - filled, {1.0f, 0.0f}}});
    case FillMethod::FromBottom:
        return AddCut(mesh, whole, {{rect.Min() + filled, {0.0f, -1.0f}}});
    case FillMethod::FromTop:
        return AddCut(mesh, whole, {{rect.Max() - filled, {0.0f, 1.0f}}});
    case FillMethod::Clockwise:
        return AddSweep(mesh, whole, rect.Center(), amount * FullTurn, -1.0f);
    case FillMethod::CounterClockwise:
        return AddSweep(mesh, whole, rect.Center(), amount * FullTurn, 1.0f);
    }
}
} // namespace

Image::Image(SpritePtr sprite, Color color) : _sprite(std::move(sprite))
{
    SetColor(color);
}

Image::Image(std::string_view spriteKey, Color color) : Image(Sprites::Find(spriteKey), color) {}

Image& Image::SetSprite(SpritePtr sprite)
{
    // No sprite counts as size zero. Swapping sprites of equal size, as in an animation, does not
    // cause a new layout.
    const Vec2 sizeBefore = _sprite ? _sprite->size : Vec2{};
    _sprite = std::move(sprite);
    if ((_sprite ? _sprite->size : Vec2{}) != sizeBefore)
        UiLayout::MarkDirty(Object());
    return *this;
}

Image& Image::SetType(ImageType type)
{
    _type = type;
    return *this;
}

Image& Image::SetPreserveAspect(bool preserves)
{
    _preservesAspect = preserves;
    return *this;
}

Image& Image::SetPixelsPerUnitMultiplier(float multiplier)
{
    _pixelsPerUnitMultiplier = std::max(multiplier, SmallestMultiplier);
    return *this;
}

Image& Image::SetFill(FillMethod method, float amount)
{
    _fillMethod = method;
    SetFillAmount(amount);
    return SetType(ImageType::Filled);
}

Image& Image::SetNativeSize()
{
    if (_sprite)
        GetRect().SetSize(_sprite->size);
    return *this;
}

Rect Image::PictureRect() const
{
    const Rect rect = GetRect().LocalRect();
    if (!_sprite || !_preservesAspect || IsSliced() || _type == ImageType::Tiled)
        return rect;
    // The smaller ratio makes the whole sprite fit: 100 by 50 in a square of 200 has ratios 2 and
    // 4, and becomes 200 by 100.
    const Vec2 size = _sprite->size * std::min(rect.width / _sprite->size.x, rect.height / _sprite->size.y);
    // The pivot shares out the space left over: of the 100 units of height left in that case, a
    // pivot of 0.5 puts 50 below and 50 above.
    const Vec2 corner = rect.Min() + (rect.Size() - size) * GetRect().Pivot();
    return Rect::FromMinMax(corner, corner + size);
}

void Image::FillMesh(Mesh& mesh)
{
    const Rect rect = PictureRect();
    if (rect.IsEmpty() || (_type == ImageType::Filled && _fillAmount <= 0.0f))
        return;
    const Color32 color = GetColor().ToBytes();
    // A multiplier of 2 halves the drawn size of borders and tiles.
    const float pixelSize = 1.0f / _pixelsPerUnitMultiplier;
    const bool partial = _type == ImageType::Filled && _fillAmount < 1.0f;

    Mesh whole;
    // A full picture goes straight into the result; only a partial one needs the detour and the
    // cutting.
    Mesh& target = partial ? whole : mesh;
    if (!_sprite)
        target.AddRect(rect, Mesh::WholeTexture, color);
    else if (_type == ImageType::Tiled)
        target.AddTiled(*_sprite, rect, color, pixelSize);
    else if (IsSliced())
        target.AddSliced(*_sprite, rect, color, pixelSize);
    else
        target.AddSprite(*_sprite, rect, color);
    if (partial)
        AddFilled(mesh, whole, rect, _fillMethod, _fillAmount);
}

LayoutSize Image::MeasureLayout(Axis axis) const
{
    if (!_sprite || _type == ImageType::Tiled)
        return {};
    const SpriteBorder& border = _sprite->border;
    const Vec2 borders = Vec2{border.left + border.right, border.bottom + border.top} / _pixelsPerUnitMultiplier;
    // A sliced picture asks only for room for its borders, as its middle can shrink: borders of 10
    // and 10 with a multiplier of 2 prefer 10.
    return {.preferred = Along(IsSliced() ? borders : _sprite->size, axis)};
}

void Image::CopyTo(SceneObject& copy) const
{
    Image& image = copy.Add<Image>(_sprite);
    // SetFill switches the type to Filled, so SetType has to come after it.
    image.SetFill(_fillMethod, _fillAmount).SetType(_type).SetPreserveAspect(_preservesAspect);
    image.SetPixelsPerUnitMultiplier(_pixelsPerUnitMultiplier);
    CopyLookTo(image);
}

// A filled image whose sprite has a border is sliced too, before it is cut.
bool Image::IsSliced() const
{
    return (_type == ImageType::Sliced || _type == ImageType::Filled) && _sprite && _sprite->border != SpriteBorder{};
}

void TextureImage::FillMesh(Mesh& mesh)
{
    mesh.AddRect(GetRect().LocalRect(), _uvRect, GetColor().ToBytes());
}

void TextureImage::CopyTo(SceneObject& copy) const
{
    TextureImage& image = copy.Add<TextureImage>(_texture);
    image.SetUvRect(_uvRect);
    // Brings over the colour, material and enabled state; the tint and the mesh effect stay at
    // their defaults.
    CopyLookTo(image);
}
} // namespace Pourwell
