#include "engine/text/glyph_atlas.h"

#include "base/log.h"
#include "engine/text/fonts.h"

#include <array>

namespace Pourwell
{
namespace
{
constexpr int SheetSize = 2048;
constexpr std::array Sheets{&Color32::r, &Color32::g, &Color32::b};
constexpr int TexelsPerEm = 48;
constexpr int Padding = static_cast<int>(GlyphAtlas::Reach * TexelsPerEm);
/// Distances are measured on a picture this many times finer. It is odd, so that a texel has a middle pixel.
constexpr int Oversampling = 5;
constexpr float Far = 1e9f;

constexpr std::string_view GlyphShader = R"(
uniform float reach;
uniform float emsPerSheet;
vec4 Shade()
{
    vec3 sheet = step(abs(vData.zzz - vec3(0.0, 1.0, 2.0)), vec3(0.5));
    float inside = (dot(texture(uTexture, vUv).rgb, sheet) - 0.5) * 2.0 * reach + vData.x;
    float pixel = length(vec2(dFdx(vUv.y), dFdy(vUv.y))) * emsPerSheet;
    return vColor * clamp(inside / (pixel + 2.0 * vData.y) + 0.5, 0.0, 1.0);
}
)";

/// The squared distance from each pixel to the nearest marked one in its column.
std::vector<float> ColumnDistances(const std::vector<std::uint8_t>& marks, std::uint8_t wanted, std::size_t width)
{
    std::vector<float> distances(marks.size(), Far);
    for (std::size_t index = 0; index < marks.size(); ++index)
    {
        if (marks[index] == wanted)
            distances[index] = 0.0f;
        else if (index >= width)
            distances[index] = distances[index - width] + 1.0f;
    }
    for (std::size_t index = marks.size() - width; index-- > 0;)
        distances[index] = std::min(distances[index], distances[index + width] + 1.0f);
    for (float& distance : distances)
        distance *= distance;
    return distances;
}

/// The signed distances of one glyph's texels to its edge.
class DistanceField
{
public:
    DistanceField(const Fonts::Coverage& coverage, Vec2Int texels) : _width(texels.x * Oversampling)
    {
        constexpr int Margin = Padding * Oversampling;
        constexpr int Half = 128;
        _inside.resize(static_cast<std::size_t>(_width) * texels.y * Oversampling);
        for (int y = 0; y < coverage.size.y; ++y)
        {
            for (int x = 0; x < coverage.size.x; ++x)
                _inside[(y + Margin) * _width + x + Margin] = coverage.pixels[y * coverage.size.x + x] >= Half;
        }
        _toOutside = ColumnDistances(_inside, 0, _width);
        _toInside = ColumnDistances(_inside, 1, _width);
    }

    /// In texels, positive inside. The mean of four pixels evens out the steps of the rasterised edge.
    float At(int texelX, int texelY) const
    {
        const int x = texelX * Oversampling + Oversampling / 2;
        const int y = texelY * Oversampling + Oversampling / 2;
        return (AtPixel(x - 1, y - 1) + AtPixel(x + 1, y - 1) + AtPixel(x - 1, y + 1) + AtPixel(x + 1, y + 1)) / 4.0f;
    }

private:
    float AtPixel(int x, int y) const
    {
        const int row = y * _width;
        const bool inside = _inside[row + x] != 0;
        const float* columns = &(inside ? _toOutside : _toInside)[row];

        float nearest = std::min(columns[x], static_cast<float>(_width * _width));
        for (int step = 1; static_cast<float>(step * step) < nearest; ++step)
        {
            const float column = std::min(columns[std::max(x - step, 0)], columns[std::min(x + step, _width - 1)]);
            nearest = std::min(nearest, column + static_cast<float>(step * step));
        }
        const float distance = (std::sqrt(nearest) - 0.5f) / Oversampling;
        return inside ? distance : -distance;
    }

    int _width;
    std::vector<std::uint8_t> _inside;
    std::vector<float> _toOutside;
    std::vector<float> _toInside;
};
} // namespace

GlyphAtlas::GlyphAtlas()
    : _texture(Texture::CreateLazy(
          SheetSize, SheetSize, [] { return Bitmap(SheetSize, SheetSize, Color::Black().ToBytes()); },
          TextureFilter::Smooth, TextureWrap::Clamp)),
      _material(std::make_shared<Material>("Text", std::string(GlyphShader)))
{
    _material->Set("reach", Reach);
    _material->Set("emsPerSheet", static_cast<float>(SheetSize) / TexelsPerEm);
}

GlyphAtlas& GlyphAtlas::Shared()
{
    static GlyphAtlas atlas;
    return atlas;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(int font, unsigned shape)
{
    const auto [entry, isNew] = _entries.try_emplace({font, shape});
    if (isNew)
        entry->second = Render(font, shape);
    return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Render(int font, unsigned shape)
{
    const Fonts::Coverage coverage = Fonts::Rasterize(font, shape, TexelsPerEm * Oversampling);
    if (coverage.pixels.empty())
        return {};
    const Vec2Int size{CeilDivide(coverage.size.x, Oversampling) + 2 * Padding,
                       CeilDivide(coverage.size.y, Oversampling) + 2 * Padding};
    const std::optional<Vec2Int> corner = Reserve(size);
    if (!corner)
    {
        Log::Warning("[Text] There is no room for more glyphs.");
        return {};
    }

    const DistanceField field(coverage, size);
    Bitmap& pixels = _texture->EditRows(corner->y, size.y);
    for (int y = 0; y < size.y; ++y)
    {
        for (int x = 0; x < size.x; ++x)
        {
            const float level = Clamp01(0.5f + field.At(x, y) / (2.0f * Padding));
            pixels.At(corner->x + x, corner->y + y).*Sheets[_sheet] =
                static_cast<std::uint8_t>(RoundToInt(level * Color::ByteMax));
        }
    }

    const Vec2 lowest = coverage.corner.ToVec2() / (TexelsPerEm * Oversampling) - Vec2{Reach, Reach};
    return {Rect::FromMinMax(lowest, lowest + size.ToVec2() / TexelsPerEm),
            Rect::FromMinMax(corner->ToVec2() / SheetSize, (*corner + size).ToVec2() / SheetSize), _sheet};
}

std::optional<Vec2Int> GlyphAtlas::Reserve(Vec2Int size)
{
    if (_cursor.x + size.x > SheetSize)
        _cursor = {0, _shelfTop};
    if (_cursor.y + size.y > SheetSize)
    {
        if (_sheet + 1 == CountOf(Sheets))
            return std::nullopt;
        ++_sheet;
        _cursor = {};
        _shelfTop = 0;
    }
    const Vec2Int corner = _cursor;
    _cursor.x += size.x;
    _shelfTop = std::max(_shelfTop, corner.y + size.y);
    return corner;
}
} // namespace Pourwell
