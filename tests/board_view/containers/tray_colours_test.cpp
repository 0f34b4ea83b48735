#include "base/format.h"
#include "base/perceptual_color.h"
#include "board_view/containers/container_art.h"
#include "board_view/containers/container_diru_visibility.h"
#include "board_view/containers/tray_floor.h"
#include "board_view/diru/diru_palette.h"
#include "engine/render/bitmap.h"
#include "engine/render/texture.h"
#include "support/engine/engine_test.h"
#include "support/puzzle/level_builder.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Pourwell::View
{
namespace
{
using Core::ColorType;
using Core::PlayableColorRules;

// Two colours this far apart, in the CIEDE2000 difference that screens and prints are judged by, are plainly two
// colours side by side; below 2 it takes a close look. The palette's own closest diru are 6.4 apart.
constexpr float TellApart = 6.0f;

// A cell on screen, in pixels, on the widest board (twelve cells) at 480 x 800, 540 x 960 and 720 x 1280.
constexpr std::array CellPixelsOnScreen{36.7f, 41.3f, 55.0f};

constexpr int Margin = 16;
constexpr int Cell = ContainerArt::PixelsPerCell;
constexpr int DiruTexelsPerCell = 16;
constexpr float FinalStageDiruInset = 0.109375f;
/// Past the shadow that a tray's wall casts on its floor.
constexpr int OpenFloorDepth = 40;
constexpr Color BoardCell = TrayFloor::BoardCell;
/// The least width, in screen pixels, at which the block under a layer reads as a band of its own colour.
constexpr float ReadableBand = 5.0f;
/// A rim is lighter than its diru, which brings the closest colours a little nearer than their diru are; still plainly
/// two colours side by side.
constexpr float TellBandsApart = 5.0f;
constexpr std::uint8_t HalfCover = 128;

struct Lab
{
    float lightness;
    float a;
    float b;
};

Lab ToLab(Color color)
{
    const auto [red, green, blue] = PerceptualColor::ToLinear(color);
    const auto bend = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f; };
    const float x = bend((0.4124f * red + 0.3576f * green + 0.1805f * blue) / 0.95047f);
    const float y = bend(0.2126f * red + 0.7152f * green + 0.0722f * blue);
    const float z = bend((0.0193f * red + 0.1192f * green + 0.9505f * blue) / 1.08883f);
    return {116.0f * y - 16.0f, 500.0f * (x - y), 200.0f * (y - z)};
}

float Degrees(float radians)
{
    return radians * 180.0f / std::numbers::pi_v<float>;
}

float Radians(float degrees)
{
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

/// The CIEDE2000 colour difference.
float Difference(Color first, Color second)
{
    const Lab one = ToLab(first);
    const Lab two = ToLab(second);
    const auto seventh = [](float value) { return std::pow(value, 7.0f); };
    const float meanChroma = 0.5f * (std::hypot(one.a, one.b) + std::hypot(two.a, two.b));
    const float stretch =
        1.0f + 0.5f * (1.0f - std::sqrt(seventh(meanChroma) / (seventh(meanChroma) + seventh(25.0f))));
    const float chroma1 = std::hypot(stretch * one.a, one.b);
    const float chroma2 = std::hypot(stretch * two.a, two.b);
    const auto hueOf = [](float a, float b) { return std::fmod(Degrees(std::atan2(b, a)) + 360.0f, 360.0f); };
    const float hue1 = hueOf(stretch * one.a, one.b);
    const float hue2 = hueOf(stretch * two.a, two.b);
    const bool grey = chroma1 * chroma2 == 0.0f;

    float hueStep = grey ? 0.0f : hue2 - hue1;
    if (hueStep > 180.0f)
        hueStep -= 360.0f;
    else if (hueStep < -180.0f)
        hueStep += 360.0f;
    float meanHue = hue1 + hue2;
    if (!grey)
        meanHue =
            std::abs(hue1 - hue2) <= 180.0f ? 0.5f * meanHue : 0.5f * (meanHue + (meanHue < 360.0f ? 360.0f : -360.0f));

    const float lightnessStep = two.lightness - one.lightness;
    const float chromaStep = chroma2 - chroma1;
    const float hueArc = 2.0f * std::sqrt(chroma1 * chroma2) * std::sin(Radians(hueStep / 2.0f));
    const float lightness = 0.5f * (one.lightness + two.lightness) - 50.0f;
    const float chroma = 0.5f * (chroma1 + chroma2);
    const float turn = 1.0f - 0.17f * std::cos(Radians(meanHue - 30.0f)) + 0.24f * std::cos(Radians(2.0f * meanHue)) +
                       0.32f * std::cos(Radians(3.0f * meanHue + 6.0f)) -
                       0.2f * std::cos(Radians(4.0f * meanHue - 63.0f));
    const float rotation = -std::sin(Radians(60.0f * std::exp(-std::pow((meanHue - 275.0f) / 25.0f, 2.0f)))) * 2.0f *
                           std::sqrt(seventh(chroma) / (seventh(chroma) + seventh(25.0f)));
    const float l = lightnessStep / (1.0f + 0.015f * lightness * lightness / std::sqrt(20.0f + lightness * lightness));
    const float c = chromaStep / (1.0f + 0.045f * chroma);
    const float h = hueArc / (1.0f + 0.015f * chroma * turn);
    return std::sqrt(l * l + c * c + h * h + rotation * c * h);
}

/// A picture as the screen shows it over the board: each screen pixel the mean of the picture's pixels under it.
class OnScreen
{
public:
    OnScreen(const Bitmap& picture, float cellPixels) : _scale(cellPixels / static_cast<float>(Cell))
    {
        _width = static_cast<int>(static_cast<float>(picture.Width()) * _scale);
        _height = static_cast<int>(static_cast<float>(picture.Height()) * _scale);
        _sums.assign(static_cast<size_t>(_width * _height), {0.0f, 0.0f, 0.0f, 0.0f});
        for (int y = 0; y < picture.Height(); ++y)
        {
            for (int x = 0; x < picture.Width(); ++x)
                Add(ScreenIndex(x, y),
                    Lerp(BoardCell, Color::FromBytes(picture.At(x, y)), picture.At(x, y).a / 255.0f));
        }
    }

    /// The mean of the screen pixels that lie wholly within that part of the picture, in its pixels.
    Color Mean(int left, int bottom, int right, int top) const
    {
        Color sum{0.0f, 0.0f, 0.0f, 0.0f};
        for (int y = Inward(bottom); y < static_cast<int>(static_cast<float>(top) * _scale); ++y)
        {
            for (int x = Inward(left); x < static_cast<int>(static_cast<float>(right) * _scale); ++x)
            {
                const Color& pixel = _sums[static_cast<size_t>(y * _width + x)];
                sum = {sum.r + pixel.r / pixel.a, sum.g + pixel.g / pixel.a, sum.b + pixel.b / pixel.a, sum.a + 1.0f};
            }
        }
        return {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a};
    }

private:
    int Inward(int edge) const { return static_cast<int>(std::ceil(static_cast<float>(edge) * _scale)); }

    size_t ScreenIndex(int x, int y) const
    {
        const int column = std::min(static_cast<int>(static_cast<float>(x) * _scale), _width - 1);
        const int row = std::min(static_cast<int>(static_cast<float>(y) * _scale), _height - 1);
        return static_cast<size_t>(row * _width + column);
    }

    void Add(size_t index, Color color)
    {
        Color& sum = _sums[index];
        sum = {sum.r + color.r, sum.g + color.g, sum.b + color.b, sum.a + 1.0f};
    }

    float _scale;
    int _width = 0;
    int _height = 0;
    std::vector<Color> _sums;
};

Color DiruOf(ColorType color)
{
    return Color::FromBytes(DiruPalette::Resolve(color, 0));
}

/// A block of two by two cells as it stands empty, and as it stands full of its diru.
struct Block
{
    Bitmap empty;
    Bitmap full;
};

Block Paint(ColorType color)
{
    const Core::ShapeDef& shape = *Core::TestShapes().Get("O2");
    const SpritePtr sprite = ContainerArt::Block(color, shape);
    Block block{sprite->texture->Pixels(), sprite->texture->Pixels()};
    const std::vector<bool> diru =
        ContainerDiruVisibility::Build(shape.Cells, shape.Width, shape.Height, DiruTexelsPerCell, FinalStageDiruInset);
    const int texelPixels = Cell / DiruTexelsPerCell;
    const int row = shape.Width * DiruTexelsPerCell;
    for (int y = 0; y < shape.Height * Cell; ++y)
    {
        for (int x = 0; x < shape.Width * Cell; ++x)
        {
            if (diru[static_cast<size_t>((y / texelPixels) * row + x / texelPixels)])
                block.full.At(Margin + x, Margin + y) = DiruPalette::Resolve(color, 0);
        }
    }
    return block;
}

/// A one-cell block of one colour with the shell of a layer of another colour over it.
Bitmap Layered(ColorType below, ColorType shell)
{
    const Core::ShapeDef& shape = *Core::TestShapes().Get("O1");
    Bitmap picture = ContainerArt::Block(below, shape)->texture->Pixels();
    const Bitmap over = ContainerArt::Tunnel(shell, shape)->texture->Pixels();
    for (int y = 0; y < picture.Height(); ++y)
    {
        for (int x = 0; x < picture.Width(); ++x)
        {
            const Color top = Color::FromBytes(over.At(x, y));
            const Color bottom = Color::FromBytes(picture.At(x, y));
            const float alpha = top.a + bottom.a * (1.0f - top.a);
            const Color mixed = alpha > 0.0f ? Lerp(bottom, top, top.a / alpha) : bottom;
            picture.At(x, y) = mixed.WithAlpha(alpha).ToBytes();
        }
    }
    return picture;
}

/// How far in from the block's left edge, through the middle of the cell, the block below shows, in picture pixels.
int BandWidth(ColorType below, ColorType shell)
{
    const Core::ShapeDef& shape = *Core::TestShapes().Get("O1");
    const Bitmap block = ContainerArt::Block(below, shape)->texture->Pixels();
    const Bitmap over = ContainerArt::Tunnel(shell, shape)->texture->Pixels();
    const int middle = Margin + Cell / 2;
    int width = 0;
    for (int x = Margin; x < Margin + Cell / 2; ++x)
        width += block.At(x, middle).a >= HalfCover && over.At(x, middle).a < HalfCover ? 1 : 0;
    return width;
}

struct Looks
{
    ColorType color;
    Color floor;
    Color full;
};

class TrayColoursTest : public EngineTest
{
protected:
    /// How each colour's block looks at that size: the open part of its floor, and the whole block when full.
    static std::vector<Looks> LooksAt(float cellPixels)
    {
        constexpr int Side = 2 * Cell;
        constexpr int FloorStart = Margin + OpenFloorDepth;
        constexpr int FloorEnd = Margin + Side - OpenFloorDepth;
        std::vector<Looks> looks;
        for (const auto& [color, block] : Blocks())
        {
            looks.push_back({color, OnScreen(block.empty, cellPixels).Mean(FloorStart, FloorStart, FloorEnd, FloorEnd),
                             OnScreen(block.full, cellPixels).Mean(Margin, Margin, Margin + Side, Margin + Side)});
        }
        return looks;
    }

private:
    /// Painted once for all the tests: the pictures are plain pixels that outlive the engine.
    static const std::vector<std::pair<ColorType, Block>>& Blocks()
    {
        static const std::vector<std::pair<ColorType, Block>> blocks = [] {
            std::vector<std::pair<ColorType, Block>> painted;
            for (const ColorType color : PlayableColorRules::SupportedColors())
                painted.emplace_back(color, Paint(color));
            return painted;
        }();
        return blocks;
    }
};

TEST_F(TrayColoursTest, AnyTwoColoursTellApartEmptyAndFull)
{
    for (const float cellPixels : CellPixelsOnScreen)
    {
        const std::vector<Looks> looks = LooksAt(cellPixels);
        for (size_t first = 0; first < looks.size(); ++first)
        {
            for (size_t second = first + 1; second < looks.size(); ++second)
            {
                const Looks& one = looks[first];
                const Looks& two = looks[second];
                EXPECT_GE(Difference(one.floor, two.floor), TellApart)
                    << Format("empty {0} and {1} at {2:F1} pixels a cell", one.color, two.color, cellPixels);
                EXPECT_GE(Difference(one.full, two.full), TellApart)
                    << Format("full {0} and {1} at {2:F1} pixels a cell", one.color, two.color, cellPixels);
            }
        }
    }
}

TEST_F(TrayColoursTest, HalfFullTheDiruStandOutFromTheFloor)
{
    for (const float cellPixels : CellPixelsOnScreen)
    {
        for (const Looks& look : LooksAt(cellPixels))
            EXPECT_GE(Difference(look.floor, DiruOf(look.color)), TellApart)
                << Format("{0} at {1:F1} pixels a cell", look.color, cellPixels);
    }
}

TEST_F(TrayColoursTest, FloorsStayDarkerThanTheirDiru)
{
    for (const Looks& look : LooksAt(CellPixelsOnScreen[0]))
        EXPECT_LT(ToLab(look.floor).lightness, ToLab(DiruOf(look.color)).lightness) << Format("{0}", look.color);
}

TEST_F(TrayColoursTest, AnEmptyFloorTellsApartFromTheBoardAroundIt)
{
    for (const float cellPixels : CellPixelsOnScreen)
    {
        for (const Looks& look : LooksAt(cellPixels))
            EXPECT_GE(Difference(look.floor, BoardCell), TellApart)
                << Format("{0} at {1:F1} pixels a cell", look.color, cellPixels);
    }
}

TEST_F(TrayColoursTest, UnderALayerTheBlockBelowReadsAsABand)
{
    const std::vector<ColorType>& colors = PlayableColorRules::SupportedColors();
    const float width = static_cast<float>(BandWidth(ColorType::White, ColorType::Lime));
    for (const float cellPixels : CellPixelsOnScreen)
        EXPECT_GE(width * cellPixels / static_cast<float>(Cell), ReadableBand) << Format("{0:F1}", cellPixels);

    // The band's colour, on the left side through the middle of the cell, tells the colour below from any other.
    constexpr int BandStart = Margin + 4;
    constexpr int BandEnd = Margin + 20;
    const float cellPixels = CellPixelsOnScreen[0];
    std::vector<Color> bands;
    for (const ColorType below : colors)
    {
        const ColorType shell = below == ColorType::Lime ? ColorType::Cocoa : ColorType::Lime;
        bands.push_back(OnScreen(Layered(below, shell), cellPixels).Mean(BandStart, Margin + 40, BandEnd, Margin + 88));
    }
    for (size_t first = 0; first < colors.size(); ++first)
    {
        for (size_t second = first + 1; second < colors.size(); ++second)
            EXPECT_GE(Difference(bands[first], bands[second]), TellBandsApart)
                << Format("{0} and {1} below a layer", colors[first], colors[second]);
    }
}
} // namespace
} // namespace Pourwell::View
