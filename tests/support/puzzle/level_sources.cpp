/*
 * Supplies one compiler, built on first use and shared by all callers, with two pictures made in
 * code.
 */
#include "support/puzzle/level_sources.h"

#include "support/puzzle/level_builder.h"

namespace Pourwell::Authoring
{
using namespace Core;

namespace
{
PixelArtData TwoBands(ColorType lower, ColorType upper)
{
    constexpr int Side = StageArtSpec::PictureSize;
    PixelArtData picture{Side, Side, std::vector(Side * Side / 2, lower)};
    // resize keeps the lower half as it is and gives the upper colour only to the pixels it adds.
    picture.Pixels.resize(Side * Side, upper);
    return picture;
}
} // namespace

const LevelCompiler& TestCompiler()
{
    static const PictureLibrary pictures{{"red", TwoBands(ColorType::Red, ColorType::Red)},
                                         {"flag", TwoBands(ColorType::Red, ColorType::Blue)}};
    static const LevelCompiler compiler(TestShapes(), pictures);
    return compiler;
}
} // namespace Pourwell::Authoring
