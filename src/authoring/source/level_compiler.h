#pragma once

#include "levels/model/level_data.h"

#include <map>

namespace Pourwell::Authoring
{
/// The pictures that sources may name.
using PictureLibrary = std::map<std::string, Core::PixelArtData, std::less<>>;

/// Turns a level source (see docs/levels.md) into a level. It keeps both references.
class LevelCompiler
{
public:
    LevelCompiler(const Core::ShapeCatalog& shapes, const PictureLibrary& pictures);

    const Core::ShapeCatalog& Shapes() const { return _shapes; }

    /// A valid level. Throws FormatError for a fault of the text and InvalidLevelException for a broken rule.
    Core::LevelData Compile(int index, std::string_view source) const;
    /// The boards as they are written, each as a level of its own, and unchecked.
    std::vector<Core::LevelData> ReadBoards(std::string_view source) const;

private:
    const Core::ShapeCatalog& _shapes;
    const PictureLibrary& _pictures;
};
} // namespace Pourwell::Authoring
