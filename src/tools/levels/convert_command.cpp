/*
 * Turns an image into a pixel art document by way of a palette: the colours are chosen first,
 * because the image is loaded against them. The result is saved as JSON, drawn again as an
 * optional preview, and summed up as a count of pixels per colour.
 */
#include "tools/levels/convert_command.h"

#include "base/format.h"
#include "base/json.h"
#include "engine/render/bitmap.h"
#include "tools/levels/level_workshop.h"

#include <iostream>

namespace Pourwell::Authoring
{
using namespace Core;

namespace
{
// The member names are the keys of the saved document.
struct PixelArtDocument
{
    int Width = 0;
    int Height = 0;
    std::vector<int> Pixels;

    POURWELL_JSON_FIELDS(Width, Height, Pixels)
};

Palette ChoosePalette(const std::vector<std::string>& names)
{
    const Palette all = LoadPalette();
    Palette chosen;
    for (const std::string& name : names)
    {
        // An unknown name becomes None and is then refused by the palette test, like a colour that
        // the palette lacks.
        const ColorType color = ParseEnum<ColorType>(name, true).value_or(ColorType::None);
        if (!all.Contains(color))
            throw ArgumentError(Format("'{0}' is no diru colour", name));
        chosen.Set(color, all.At(color));
    }
    // No names means no restriction, so the whole palette is used.
    return names.empty() ? all : chosen;
}

std::string PreviewOf(const PixelArtData& art, const Palette& palette)
{
    Bitmap bitmap(art.Width, art.Height);
    std::ranges::transform(art.Pixels, bitmap.Pixels().begin(), [&](ColorType color) { return palette.GetOr(color); });
    return bitmap.EncodePng();
}
} // namespace

void RunConvert(const ConvertOptions& options)
{
    std::optional<CellRect> crop;
    if (!options.crop.empty())
        crop = CellRect{options.crop.at(0), options.crop.at(1), options.crop.at(2), options.crop.at(2)};
    const Palette palette = ChoosePalette(options.colors);
    const PixelArtData art = LoadPixelArt(options.image, palette, options.size, crop);

    PixelArtDocument document{art.Width, art.Height, {}};
    ColorCounts counts;
    for (const ColorType color : art.Pixels)
    {
        // Saved as the enumeration's number, so renumbering the colours would change the meaning
        // of saved documents.
        document.Pixels.push_back(static_cast<int>(color));
        ++counts[color];
    }
    Files::Write(options.output, ToJsonText(document));
    if (!options.preview.empty())
        Files::Write(options.preview, PreviewOf(art, palette));
    for (const auto& [color, count] : counts)
        std::cout << Format("{0} {1}\n", color, count);
}
} // namespace Pourwell::Authoring
