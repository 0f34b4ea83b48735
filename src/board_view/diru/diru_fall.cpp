/*
 * Turns a picture into grains that fall into place. The constructor fixes each grain's start,
 * landing and sideways drift from DiruFallMotion and a seeded random sequence. Render draws any
 * moment from these alone, without relying on the moment drawn before.
 */
#include "board_view/diru/diru_fall.h"

#include "base/errors.h"
#include "base/numbers.h"
#include "board_view/diru/diru_fall_motion.h"
#include "simulation/diru/xorshift.h"

namespace Pourwell::View
{
namespace
{
constexpr std::uint32_t SeedMultiplier = 0x9E3779B1u;
constexpr std::uint32_t FractionSteps = 65536;

// From 0 up to, but not including, 1: a state whose remainder is 32768 gives 0.5.
float NextFraction(std::uint32_t& state)
{
    state = Core::Xorshift::Next(state);
    return static_cast<float>(state % FractionSteps) / FractionSteps;
}

std::uint8_t Mix(std::uint8_t from, std::uint8_t to, float weight)
{
    return static_cast<std::uint8_t>(LerpUnclamped(from, to, weight));
}

// The row may lie outside the picture, as for a grain still above it, but x has to be inside.
void Blend(Bitmap& target, int x, int row, Color32 color, float weight)
{
    if (row < 0 || row >= target.Height() || weight <= 0.0f)
        return;
    Color32& texel = target.Pixels()[row * target.Width() + x];
    // A clear texel takes the grain's colour with only its alpha scaled, since mixing in the
    // colour of a clear texel would tint the grain.
    if (weight >= 1.0f)
        texel = color;
    else if (texel.a == 0)
        texel = {color.r, color.g, color.b, Mix(0, color.a, weight)};
    else
        texel = {Mix(texel.r, color.r, weight), Mix(texel.g, color.g, weight), Mix(texel.b, color.b, weight),
                 Mix(texel.a, color.a, weight)};
}
} // namespace

DiruFall::DiruFall(const Bitmap& picture, int seed, std::vector<bool> shape) : _shape(std::move(shape))
{
    if (!_shape.empty() && CountOf(_shape) != picture.Width() * picture.Height())
        throw ArgumentError("the shape of a fall must match its picture");
    const int width = picture.Width();
    const int height = picture.Height();
    // Unsigned, so that the product wraps for large or negative seeds. Seed 0 starts from 1, as a
    // xorshift generator does not leave 0.
    std::uint32_t random = static_cast<std::uint32_t>(seed) * SeedMultiplier + 1u;
    for (int y = 0; y < height; ++y)
    {
        const float distance = DiruFallMotion::InDistance(y, height);
        const float fallTime = DiruFallMotion::FallTime(distance, DiruFallMotion::InGravity);
        _rows.push_back({distance, fallTime});
        for (int x = 0; x < width; ++x)
        {
            // Drawn before clear texels are skipped, so that a grain's random numbers depend on
            // the seed and its place, not on which texels are clear.
            const float jitter = NextFraction(random);
            const float scatter = NextFraction(random);
            const Color32 color = picture.At(x, y);
            if (color.a == 0)
                continue;
            const float land = DiruFallMotion::InLanding(x, y, width, height, jitter);
            _grains.push_back({x, y, land - fallTime, land, DiruFallMotion::InDrift(x, width, scatter), color});
        }
    }
}

void DiruFall::Render(float elapsed, Bitmap& target) const
{
    std::ranges::fill(target.Pixels(), Color32{});
    for (const Grain& grain : _grains)
    {
        if (elapsed >= grain.land)
            Blend(target, grain.column, grain.row, grain.color, 1.0f);
        else if (elapsed > grain.start)
            RenderInFlight(grain, elapsed, target);
    }
}

void DiruFall::RenderInFlight(const Grain& grain, float elapsed, Bitmap& target) const
{
    const Row& row = _rows[grain.row];
    const float y =
        DiruFallMotion::InRowF(grain.row, target.Height(), row.distance, grain.start, row.fallTime, elapsed);
    const float shift = DiruFallMotion::InDriftOffset(grain.drift, grain.start, row.fallTime, elapsed);
    const int x = Clamp(RoundToInt(shift + static_cast<float>(grain.column)), 0, target.Width() - 1);
    // The grain is spread over two rows, which makes its fall smooth: at y = 3.25, row 3 gets a
    // weight of 0.75 and row 4 gets 0.25.
    const int lowerRow = FloorToInt(y);
    const float upperShare = y - static_cast<float>(lowerRow);
    if (IsInShape(target, x, lowerRow))
        Blend(target, x, lowerRow, grain.color, 1.0f - upperShare);
    if (IsInShape(target, x, lowerRow + 1))
        Blend(target, x, lowerRow + 1, grain.color, upperShare);
}

// Rows outside the picture have no flag to read and pass here, as Blend leaves them out.
bool DiruFall::IsInShape(const Bitmap& target, int x, int row) const
{
    if (_shape.empty() || row < 0 || row >= target.Height())
        return true;
    return _shape[static_cast<size_t>(row) * static_cast<size_t>(target.Width()) + static_cast<size_t>(x)];
}
} // namespace Pourwell::View
