#pragma once

#include "authoring/pixel_art/pixel_art_converter.h"
#include "authoring/source/level_compiler.h"
#include "authoring/source/stage_name.h"
#include "base/files.h"
#include "levels/model/shape_catalog.h"

namespace Pourwell::Authoring
{
/// The diru colours that pictures may use.
Palette LoadPalette();
/// A square of a PNG or JPEG file as pixel art of that side. Without a crop it takes the largest square in the middle.
Core::PixelArtData LoadPixelArt(const Files::Path& image, const Palette& palette, int side,
                                std::optional<Core::CellRect> crop = std::nullopt);

/// The checkout's level sources, with the shapes and pictures that compile them. Safe to share between threads.
class LevelWorkshop
{
public:
    LevelWorkshop();
    LevelWorkshop(const LevelWorkshop&) = delete;
    LevelWorkshop& operator=(const LevelWorkshop&) = delete;

    static Files::Path SourceFile(std::string_view pathInAssets);
    /// In ascending order.
    static std::vector<StageName> StageNames();

    const Core::ShapeCatalog& Shapes() const { return _shapes; }
    const LevelCompiler& Compiler() const { return _compiler; }
    /// An error names the source file.
    Core::LevelData Compile(StageName name) const;

private:
    Core::ShapeCatalog _shapes;
    PictureLibrary _pictures;
    LevelCompiler _compiler;
};
} // namespace Pourwell::Authoring
