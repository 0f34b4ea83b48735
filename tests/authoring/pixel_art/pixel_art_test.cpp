/*
 * Tests the separate steps that turn an image into palette colours: cropping and resampling,
 * matching each pixel to a colour, removing lone speckles and dividing a grid into regions. The
 * images are a few pixels large, so that the results can be worked out by hand.
 */
#include "authoring/pixel_art/image_crop_resampler.h"
#include "authoring/pixel_art/pixel_art_converter.h"
#include "authoring/pixel_art/pixel_art_speckle_filter.h"
#include "authoring/pixel_art/pixel_region_grid.h"
#include "base/errors.h"

#include <gmock/gmock.h>

namespace Pourwell::Authoring
{
namespace
{
using namespace Core;
using enum ColorType;
using testing::ElementsAre;

constexpr Color32 PureRed{255, 0, 0, 255};
constexpr Color32 PureBlue{0, 0, 255, 255};
// Its alpha is 0, so green in an averaged pixel would mean that an invisible one had leaked in.
constexpr Color32 ClearGreen{0, 255, 0, 0};

TEST(ImageCropResampler, ShrinksByAlphaWeightAndGrowsByRepeating)
{
    const std::vector image{PureBlue, PureRed, ClearGreen, PureBlue, ClearGreen, PureRed};
    // The crop holds red, clear, clear, red. As one pixel its alpha is 510 / 4, cut to 127, and
    // its colour stays pure red because the clear pixels weigh nothing.
    const CellRect crop{1, 0, 2, 2};
    EXPECT_THAT(ImageCropResampler::Resample(image, 3, 2, crop, 1), ElementsAre(Color32{255, 0, 0, 127}));
    EXPECT_THAT(ImageCropResampler::Resample(image, 3, 2, crop, 2),
                ElementsAre(PureRed, ClearGreen, ClearGreen, PureRed));

    const std::vector<Color32> grown = ImageCropResampler::Resample(image, 3, 2, crop, 4);
    EXPECT_THAT(std::vector(grown.begin() + 4, grown.begin() + 8),
                ElementsAre(PureRed, PureRed, ClearGreen, ClearGreen));
    // With no alpha at all there is no weight to divide by, and the result is a default colour.
    EXPECT_THAT(ImageCropResampler::Resample(std::vector(4, ClearGreen), 2, 2, {0, 0, 2, 2}, 1),
                ElementsAre(Color32{}));
}

TEST(ImageCropResampler, RefusesWhatDoesNotFit)
{
    const std::vector image(6, PureRed);
    EXPECT_THROW(ImageCropResampler::Resample(image, 2, 2, {0, 0, 2, 2}, 2), ArgumentError);
    EXPECT_THROW(ImageCropResampler::Resample(image, 3, 2, {0, 0, 2, 2}, 0), RangeError);
    // This crop lies inside the image but is not square.
    EXPECT_THROW(ImageCropResampler::Resample(image, 3, 2, {0, 0, 3, 2}, 2), RangeError);
    EXPECT_THROW(ImageCropResampler::Resample(image, 3, 2, {2, 0, 2, 2}, 2), RangeError);
}

TEST(PixelArtConverter, TakesTheNearestColourAndTheEarlierOfTwo)
{
    const Palette palette{{Red, PureRed}, {Pink, PureRed}, {Blue, PureBlue}};
    // The last two differ only in alpha: 26 still counts as a colour, 25 becomes None.
    const std::vector<Color32> pixels{{200, 40, 30, 255}, {30, 60, 200, 26}, {30, 60, 200, 25}};
    EXPECT_THAT(PixelArtConverter::Convert(pixels, 3, 1, palette).Pixels, ElementsAre(Red, Blue, None));
    EXPECT_THROW(PixelArtConverter::Convert(pixels, 3, 1, {}), ArgumentError);

    const RgbaSprite sprite{RgbaImage{pixels, 3, 1}, {0.5f, 0.0f, 1.5f, 1.0f}};
    // The rect runs from x = 0.5 to 2, and the half-covered first column is kept.
    EXPECT_THAT(PixelArtConverter::Convert(sprite, palette).Pixels, ElementsAre(Red, Blue));
    EXPECT_THROW(PixelArtConverter::Convert(RgbaSprite{}, palette), InvalidOperationError);
}

TEST(PixelArtConverter, MindsHueMoreThanLightness)
{
    const Palette palette{{Gray, {110, 110, 110, 255}}, {Pink, {255, 150, 150, 255}}};
    // By plain RGB distance gray would win, with a squared distance of 7200 against 11425 for the
    // pink.
    const std::vector<Color32> darkPink{{190, 90, 90, 255}};
    EXPECT_THAT(PixelArtConverter::Convert(darkPink, 1, 1, palette).Pixels, ElementsAre(Pink));
}

TEST(PixelArtSpeckleFilter, ReplacesOnlyALonePixelAmongNearlyOneColour)
{
    const auto filteredAt = [](std::vector<ColorType> pixels, int index) {
        return PixelArtSpeckleFilter::RemoveIsolatedPixels({3, 3, std::move(pixels)}).Pixels[index];
    };
    EXPECT_EQ(filteredAt({Red, Red, Red, Red, Blue, Red, Red, Red, Green}, 4), Red);
    // A diagonal neighbour of the same colour is company enough.
    EXPECT_EQ(filteredAt({Red, Red, Red, Red, Blue, Red, Red, Red, Blue}, 4), Blue);
    EXPECT_EQ(filteredAt({Red, Red, Red, Red, Blue, Red, Red, Yellow, Green}, 4), Blue);
    // A corner has three neighbours and two reds suffice, while six of eight above did not: at
    // most one neighbour may differ.
    EXPECT_EQ(filteredAt({Blue, Red, Red, Red, Green, Red, Red, Red, Red}, 0), Red);
    EXPECT_THAT(PixelArtSpeckleFilter::RemoveIsolatedPixels({1, 1, {Blue}}).Pixels, ElementsAre(Blue));
}

TEST(PixelRegionGrid, GivesTheRemainderToTheLaterParts)
{
    const PixelRegionGrid grid(10, 10, 3, 3);
    // 10 / 3 and 20 / 3 round down to 3 and 6, which leaves widths of 3, 3 and 4.
    EXPECT_THAT(grid.ColumnBoundaries(), ElementsAre(3, 6));
    EXPECT_EQ(grid.RegionAt({9, 0}), (CellRect{6, 0, 4, 3}));
    EXPECT_THROW(grid.RegionAt({10, 0}), RangeError);
    EXPECT_THROW(PixelRegionGrid(10, 2, 3, 3), RangeError);
}
} // namespace
} // namespace Pourwell::Authoring
