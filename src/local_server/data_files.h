#pragma once

#include "local_server/messages.h"

#include <filesystem>

namespace Pourwell::LocalServer
{
/// The data server: answers with a file below the folder, and with a plain 404 for anything else.
Reply ServeDataFile(const std::filesystem::path& folder, const std::string& name, const Request& request);
} // namespace Pourwell::LocalServer
