#include "engine/text/glyph_atlas.h"

#include "base/errors.h"
#include "base/log.h"
#include "engine/text/fonts.h"

#include <array>
#include <limits>
#include <span>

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
/// At takes the mean of four pixels round a texel's middle: these columns and rows from it.
constexpr std::array SampleOffsets{-1, 1};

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

/// Into each field, the squared distance from each pixel to the nearest one of its kind in its column: toOutside
/// to a pixel outside the glyph, toInside to one inside. Row by row, so that a row's pixels are worked on together.
void FindColumnDistances(const std::vector<std::uint8_t>& inside, std::size_t width, std::vector<float>& toOutside,
                         std::vector<float>& toInside)
{
    toOutside.resize(inside.size());
    toInside.resize(inside.size());
    const std::size_t rows = inside.size() / width;
    for (std::size_t row = 0; row < rows; ++row)
    {
        const std::uint8_t* marks = &inside[row * width];
        float* outside = &toOutside[row * width];
        float* in = &toInside[row * width];
        // The row above, from the second row on.
        const float* outsideOfRowAbove = row > 0 ? &toOutside[(row - 1) * width] : nullptr;
        const float* insideOfRowAbove = row > 0 ? &toInside[(row - 1) * width] : nullptr;
        for (std::size_t x = 0; x < width; ++x)
        {
            const float outsideAbove = outsideOfRowAbove ? outsideOfRowAbove[x] + 1.0f : Far;
            const float insideAbove = insideOfRowAbove ? insideOfRowAbove[x] + 1.0f : Far;
            outside[x] = marks[x] == 0 ? 0.0f : outsideAbove;
            in[x] = marks[x] == 1 ? 0.0f : insideAbove;
        }
    }
    for (std::size_t row = rows - 1; row-- > 0;)
    {
        float* outside = &toOutside[row * width];
        float* in = &toInside[row * width];
        for (std::size_t x = 0; x < width; ++x)
        {
            outside[x] = std::min(outside[x], outside[x + width] + 1.0f);
            in[x] = std::min(in[x], in[x + width] + 1.0f);
        }
    }
    for (std::size_t index = 0; index < inside.size(); ++index)
    {
        toOutside[index] *= toOutside[index];
        toInside[index] *= toInside[index];
    }
}

/// Turns the squared vertical distances of a row into squared distances in the plane: each entry becomes the least of
/// heights[q] + (p - q)² over the row's columns q, as the lower envelope of those parabolas gives it in one pass
/// (Felzenszwalb and Huttenlocher). The sums are whole numbers, so this is exactly what a search of all columns finds.
class RowSpread
{
public:
    /// No entry grows beyond the ceiling.
    explicit RowSpread(float ceiling) : _ceiling(ceiling) {}

    /// Only at the points given, in increasing order; the other entries keep their heights.
    void Apply(std::span<float> row, std::span<const int> points)
    {
        _heights.assign(row.begin(), row.end());
        FindEnvelope();
        std::size_t lowest = 0;
        for (const int point : points)
        {
            if (_envelope.empty())
            {
                row[point] = _ceiling;
                continue;
            }
            while (lowest + 1 < _envelope.size() && _envelope[lowest + 1].from <= point)
                ++lowest;
            const int column = _envelope[lowest].column;
            const int step = point - column;
            row[point] = std::min(_heights[column] + static_cast<float>(step * step), _ceiling);
        }
    }

private:
    struct Parabola
    {
        int column = 0;
        /// The leftmost point at which it is the lowest.
        double from = 0;
    };

    void FindEnvelope()
    {
        constexpr double Everywhere = -std::numeric_limits<double>::infinity();
        _envelope.clear();
        for (int column = 0; column < CountOf(_heights); ++column)
        {
            // A column this far away can only give the ceiling.
            if (_heights[column] >= _ceiling)
                continue;
            double from = Everywhere;
            while (!_envelope.empty())
            {
                from = Meeting(_envelope.back().column, column);
                if (from > _envelope.back().from)
                    break;
                _envelope.pop_back();
                from = Everywhere;
            }
            _envelope.push_back({column, from});
        }
    }

    /// The point where the parabola of the left column meets that of the right one.
    double Meeting(int left, int right) const { return (Lifted(right) - Lifted(left)) / (2.0 * (right - left)); }

    double Lifted(int column) const
    {
        return static_cast<double>(_heights[column]) + static_cast<double>(column) * column;
    }

    float _ceiling;
    std::vector<float> _heights;
    std::vector<Parabola> _envelope;
};

/// The signed distances of one glyph's texels to its edge. One field measures glyph after glyph, and keeps its room.
class DistanceField
{
public:
    void Measure(const Fonts::Coverage& coverage, Vec2Int texels)
    {
        constexpr int Margin = Padding * Oversampling;
        constexpr int Half = 128;
        _width = texels.x * Oversampling;
        _inside.assign(static_cast<std::size_t>(_width) * texels.y * Oversampling, 0);
        for (int y = 0; y < coverage.size.y; ++y)
        {
            for (int x = 0; x < coverage.size.x; ++x)
                _inside[(y + Margin) * _width + x + Margin] = coverage.pixels[y * coverage.size.x + x] >= Half;
        }
        FindColumnDistances(_inside, _width, _toOutside, _toInside);
        SpreadSampledRows(texels);
    }

    /// In texels, positive inside. The mean of four pixels evens out the steps of the rasterised edge.
    float At(int texelX, int texelY) const
    {
        const int x = texelX * Oversampling + Oversampling / 2;
        const int y = texelY * Oversampling + Oversampling / 2;
        return (AtPixel(x - 1, y - 1) + AtPixel(x + 1, y - 1) + AtPixel(x - 1, y + 1) + AtPixel(x + 1, y + 1)) / 4.0f;
    }

private:
    /// Beyond this many pixels a texel is a full Padding away from the edge, and its level the highest or the lowest
    /// whatever the distance: its four pixels lie within a diagonal of two pixels of each other, and a distance changes
    /// no faster than the step between two pixels. So every distance stops growing here.
    static constexpr float CeilingPixels = (Padding + 1) * Oversampling;

    /// Only the pixels that At reads, and of them only the distance to the other side of the edge, which is all that
    /// At uses.
    void SpreadSampledRows(Vec2Int texels)
    {
        RowSpread spread(CeilingPixels * CeilingPixels);
        for (int texelY = 0; texelY < texels.y; ++texelY)
        {
            for (const int offset : SampleOffsets)
            {
                const int y = texelY * Oversampling + Oversampling / 2 + offset;
                SortSampledColumns(y, texels.x);
                const std::size_t start = static_cast<std::size_t>(y) * _width;
                if (!_insideColumns.empty())
                    spread.Apply(std::span(_toOutside).subspan(start, _width), _insideColumns);
                if (!_outsideColumns.empty())
                    spread.Apply(std::span(_toInside).subspan(start, _width), _outsideColumns);
            }
        }
    }

    /// Parts the columns that At reads in a row into those inside the glyph and those outside it, in increasing order.
    void SortSampledColumns(int y, int texelsWide)
    {
        _insideColumns.clear();
        _outsideColumns.clear();
        for (int texelX = 0; texelX < texelsWide; ++texelX)
        {
            for (const int offset : SampleOffsets)
            {
                const int x = texelX * Oversampling + Oversampling / 2 + offset;
                const bool inside = _inside[static_cast<std::size_t>(y) * _width + x] != 0;
                (inside ? _insideColumns : _outsideColumns).push_back(x);
            }
        }
    }

    float AtPixel(int x, int y) const
    {
        const std::size_t index = static_cast<std::size_t>(y) * _width + x;
        const bool inside = _inside[index] != 0;
        const float distance = (std::sqrt((inside ? _toOutside : _toInside)[index]) - 0.5f) / Oversampling;
        return inside ? distance : -distance;
    }

    int _width = 0;
    std::vector<std::uint8_t> _inside;
    /// Squared, in pixels. At the pixels that At reads of each, distances in the plane up to the ceiling; elsewhere
    /// within a column.
    std::vector<float> _toOutside;
    std::vector<float> _toInside;
    std::vector<int> _insideColumns;
    std::vector<int> _outsideColumns;
};

/// The glyphs are rendered on the game's thread only.
DistanceField& SharedField()
{
    static DistanceField field;
    return field;
}
} // namespace

GlyphAtlas::GlyphAtlas()
    : _texture(Texture::CreateLazy(
          SheetSize, SheetSize, [this] { return TexelsOf({}, {SheetSize, SheetSize}); }, TextureFilter::Smooth,
          TextureWrap::Clamp)),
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

    DistanceField& field = SharedField();
    field.Measure(coverage, size);
    std::vector<std::uint8_t>& levels = _levels.at(_sheet);
    const std::size_t rowsInUse = static_cast<std::size_t>(corner->y + size.y);
    if (levels.size() < rowsInUse * SheetSize)
        levels.resize(rowsInUse * SheetSize, 0);
    for (int y = 0; y < size.y; ++y)
    {
        std::uint8_t* row = &levels[static_cast<std::size_t>(corner->y + y) * SheetSize + corner->x];
        for (int x = 0; x < size.x; ++x)
        {
            const float level = Clamp01(0.5f + field.At(x, y) / (2.0f * Padding));
            row[x] = static_cast<std::uint8_t>(RoundToInt(level * Color::ByteMax));
        }
    }
    _texture->ReplaceRegion(*corner, TexelsOf(*corner, size));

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

std::uint8_t GlyphAtlas::LevelAt(int sheet, Vec2Int texel) const
{
    if (texel.x < 0 || texel.y < 0 || texel.x >= SheetSize || texel.y >= SheetSize)
        throw RangeError("The texel lies outside the sheet.");
    const std::vector<std::uint8_t>& levels = _levels.at(sheet);
    const std::size_t index = static_cast<std::size_t>(texel.y) * SheetSize + texel.x;
    return index < levels.size() ? levels[index] : 0;
}

Bitmap GlyphAtlas::TexelsOf(Vec2Int corner, Vec2Int size) const
{
    Bitmap texels(size.x, size.y, Color::Black().ToBytes());
    for (std::size_t sheet = 0; sheet < Sheets.size(); ++sheet)
    {
        const std::vector<std::uint8_t>& levels = _levels[sheet];
        const int rowsInUse = std::min(corner.y + size.y, static_cast<int>(levels.size() / SheetSize));
        for (int y = corner.y; y < rowsInUse; ++y)
        {
            const std::uint8_t* row = &levels[static_cast<std::size_t>(y) * SheetSize + corner.x];
            Color32* target = &texels.At(0, y - corner.y);
            for (int x = 0; x < size.x; ++x)
                target[x].*Sheets[sheet] = row[x];
        }
    }
    return texels;
}
} // namespace Pourwell
