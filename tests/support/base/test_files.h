#pragma once

#include "base/files.h"

#include <string_view>

namespace Pourwell::TestFiles
{
/// A folder of the tests' own files, such as "account/fixtures", in the checkout that built the test program: found
/// the same way whether the test runner starts the program or a developer does.
Files::Path Folder(std::string_view relative);
} // namespace Pourwell::TestFiles
