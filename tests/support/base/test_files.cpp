#include "support/base/test_files.h"

namespace Pourwell::TestFiles
{
Files::Path Folder(std::string_view relative)
{
    // Set by the build for this library alone. A compiler cache shared between checkouts keys an object on it, which
    // it does not do on the name of the source that the object came from.
    return Files::Path(POURWELL_TEST_FILES) / relative;
}
} // namespace Pourwell::TestFiles
