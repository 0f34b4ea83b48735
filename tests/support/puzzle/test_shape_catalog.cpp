#include "support/puzzle/level_builder.h"

// The game's catalog is compiled in, so that the puzzle's tests need neither the engine nor a working directory.
#pragma clang diagnostic ignored "-Wc23-extensions"

namespace Pourwell::Core
{
const std::string& TestShapeCatalogText()
{
    static constexpr unsigned char Bytes[] = {
#embed "../../../assets/levels/ShapeCatalog.json"
    };
    static const std::string text(std::begin(Bytes), std::end(Bytes));
    return text;
}
} // namespace Pourwell::Core
