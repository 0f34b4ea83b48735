/*
 * Reads the authoring assets and prepares what the level compiler needs. The constructor loads the
 * shape catalog, converts the baked pictures to pixel art in the palette's colours and gives both
 * to the compiler. Compile then reads one source and passes it on, so the picture work is done
 * once per workshop however many stages follow. LoadPalette and LoadPixelArt can also be used
 * without a workshop.
 */
#include "tools/levels/level_workshop.h"

#include "authoring/pixel_art/image_crop_resampler.h"
#include "authoring/pixel_art/pixel_art_speckle_filter.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/strings.h"
#include "engine/render/bitmap.h"
#include "engine/system/resources.h"

namespace Pourwell::Authoring
{
using namespace Core;

namespace
{
PictureLibrary LoadPictures()
{
    const Palette palette = LoadPalette();
    PictureLibrary pictures;
    for (const Files::Path& drawing : Files::List(LevelWorkshop::SourceFile("pictures")))
    {
        // The palette's style sheet lies in the same folder and must be passed over.
        if (drawing.extension() != ".svg")
            continue;
        const std::string name = drawing.stem();
        const Files::Path image = Resources::BakedFolder() / "pictures" / (name + ".png");
        pictures[name] = LoadPixelArt(image, palette, StageArtSpec::PictureSize);
    }
    return pictures;
}
} // namespace

Palette LoadPalette()
{
    // The rules that matter read ".Name { color: #rrggbb; }".
    Palette palette;
    for (const std::string& rule : SplitLines(Files::Read(LevelWorkshop::SourceFile("pictures/palette.css"))))
    {
        const size_t hash = rule.find('#');
        if (!rule.starts_with('.') || hash == std::string::npos)
            continue;
        // In ".Name { color: #102030; }" the first space is at 5, so the name is the 4 characters
        // from 1. The hash is at 15 and the semicolon at 22, which leaves the 7 characters
        // "#102030".
        const std::optional<ColorType> name = ParseEnum<ColorType>(rule.substr(1, rule.find(' ') - 1));
        const std::optional<Color> color = Color::Parse(rule.substr(hash, rule.find(';') - hash));
        // A rule that has a hash but cannot be read is an error and not skipped, so a misspelt
        // colour does not just vanish from the palette.
        if (!name || !color)
            throw FormatError(Format("palette.css: '{0}' is no diru colour", rule));
        palette.Set(*name, color->ToBytes());
    }
    return palette;
}

PixelArtData LoadPixelArt(const Files::Path& image, const Palette& palette, int side, std::optional<CellRect> crop)
{
    const std::optional<Bitmap> bitmap = Bitmap::Decode(Files::Read(image));
    if (!bitmap)
        throw FormatError(Format("{0} is neither a PNG nor a JPEG image", image.string()));

    const int width = bitmap->Width();
    const int height = bitmap->Height();
    const int square = std::min(width, height);
    // An image of 300 by 200 gives a square of 200 that starts 50 from the left and 0 from the
    // bottom. An odd remainder is rounded down.
    const CellRect middle{(width - square) / 2, (height - square) / 2, square, square};
    const std::vector<Color32> pixels =
        ImageCropResampler::Resample(bitmap->Pixels(), width, height, crop.value_or(middle), side);
    // The filter takes the converted pixel art, so conversion to the palette has to come first.
    return PixelArtSpeckleFilter::RemoveIsolatedPixels(PixelArtConverter::Convert(pixels, side, side, palette));
}

// Members are initialised in the order of their declaration, so _shapes and _pictures must stay
// declared before _compiler, which is built from them.
LevelWorkshop::LevelWorkshop()
    : _shapes(Files::Read(SourceFile("levels/ShapeCatalog.json"))), _pictures(LoadPictures()),
      _compiler(_shapes, _pictures)
{
}

Files::Path LevelWorkshop::SourceFile(std::string_view pathInAssets)
{
    return Resources::SourceFolder() / pathInAssets;
}

std::vector<StageName> LevelWorkshop::StageNames()
{
    std::vector<StageName> names;
    for (const Files::Path& file : Files::List(SourceFile("levels/stages")))
    {
        if (file.extension() == ".txt")
            names.push_back(StageName::Parse(file.stem().string()));
    }
    std::ranges::sort(names);
    return names;
}

LevelData LevelWorkshop::Compile(StageName name) const
{
    try
    {
        return _compiler.Compile(name.Index, Files::Read(SourceFile(name.SourcePath())));
    }
    catch (const Error& error)
    {
        throw FormatError(Format("{0}: {1}", name.SourcePath(), error));
    }
}
} // namespace Pourwell::Authoring
