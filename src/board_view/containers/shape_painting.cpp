/*
 * Paints the pictures of container shapes and shares them by name. A DepthField measures how deep
 * each pixel lies inside the rounded outline, and Paint turns those depths into colours through
 * the caller's ShapePaint. PaintShape keeps weak references in the shared Paintings state, so that
 * a picture still held is handed out again and another colour of a measured shape skips the
 * measuring.
 */
#include "board_view/containers/shape_painting.h"

#include "board_view/containers/container_art.h"
#include "engine/render/shape.h"
#include "engine/system/engine_state.h"

#include <map>

namespace Pourwell::View
{
namespace
{
using ContainerArt::PixelsPerCell;

constexpr int Margin = 16;
// Both drops stay under Margin, so that the shape moved down by 10 pixels still ends inside the
// picture, 6 pixels from its edge.
constexpr int LipHeight = 7;
constexpr int ShadowDrop = 10;
constexpr float CornerRadius = 25.0f;
constexpr Vec2 TowardsLight{-0.35f, 0.94f};

/// The depth inside a shape at every pixel of its pictures, measured once for all its colours.
class DepthField
{
public:
    explicit DepthField(const Core::ShapeDef& shape)
        : _size{shape.Width * PixelsPerCell + 2 * Margin, shape.Height * PixelsPerCell + 2 * Margin}
    {
        const Shape outline = Shape::Cells(shape.Cells, PixelsPerCell, CornerRadius);
        _depths.reserve(static_cast<size_t>(_size.x * _size.y));
        for (int y = 0; y < _size.y; ++y)
        {
            for (int x = 0; x < _size.x; ++x)
                _depths.push_back(-outline.distance(PointOf(x, y)));
        }
    }

    Vec2Int Size() const { return _size; }

    ShapeTexel TexelAt(int x, int y) const
    {
        const Vec2 point = PointOf(x, y);
        // Depth falls towards the outside, so the difference of the neighbours points outward: at
        // a right edge, depths of 1 on the left and -1 on the right give 0.5 * 2 = 1 along x.
        const Vec2 outward = Vec2{At(x - 1, y) - At(x + 1, y), At(x, y - 1) - At(x, y + 1)} * 0.5f;
        return {.point = point,
                .height = point.y / static_cast<float>(_size.y - 2 * Margin),
                .depth = At(x, y),
                .lipDepth = At(x, y + LipHeight),
                .shadowDepth = At(x, y + ShadowDrop),
                .lit = Dot(outward, TowardsLight)};
    }

private:
    static Vec2 PointOf(int x, int y) { return Vec2Int{x - Margin, y - Margin}.ToVec2() + Vec2{0.5f, 0.5f}; }

    // Clamped, since TexelAt reads past the border: for the top row it asks 10 rows higher and
    // gets the top row's own depth.
    float At(int x, int y) const
    {
        return _depths[static_cast<size_t>(Clamp(y, 0, _size.y - 1) * _size.x + Clamp(x, 0, _size.x - 1))];
    }

    Vec2Int _size;
    std::vector<float> _depths;
};

struct Paintings
{
    /// Kept by the pictures painted from them, which a stage's containers hold, and measured anew once all are gone.
    std::map<std::vector<Core::CellPos>, std::weak_ptr<const DepthField>> fields;
    std::map<std::string, std::weak_ptr<const Sprite>> sprites;
};

Bitmap Paint(const DepthField& field, ShapePaint paint, Color tint)
{
    Bitmap bitmap(field.Size().x, field.Size().y);
    auto pixel = bitmap.Pixels().begin();
    for (int y = 0; y < bitmap.Height(); ++y)
    {
        for (int x = 0; x < bitmap.Width(); ++x)
            *pixel++ = paint(field.TexelAt(x, y), tint).ToBytes();
    }
    return bitmap;
}
} // namespace

SpritePtr PaintShape(const std::string& name, const Core::ShapeDef& shape, ShapePaint paint, Color tint)
{
    Paintings& paintings = EngineState<Paintings>();
    // Only the name is compared, so one name has to stand for one shape, paint and tint as long as
    // its picture is held.
    if (SpritePtr held = paintings.sprites[name].lock())
        return held;

    std::weak_ptr<const DepthField>& measured = paintings.fields[shape.Cells];
    std::shared_ptr<const DepthField> field = measured.lock();
    if (!field)
    {
        // After the return only the painting function below owns the field; the map merely watches
        // it.
        field = std::make_shared<const DepthField>(shape);
        measured = field;
    }
    // Painted as it is uploaded, so that only the renderer holds its pixels.
    const TexturePtr texture = Texture::CreateLazy(
        field->Size().x, field->Size().y, [field, paint, tint] { return Paint(*field, paint, tint); },
        TextureFilter::Mipmapped, TextureWrap::Clamp);
    SpritePtr sprite = Sprites::Create(texture, {.pixelsPerUnit = PixelsPerCell, .name = name});
    paintings.sprites[name] = sprite;
    return sprite;
}
} // namespace Pourwell::View
