#pragma once

#include "base/bytes.h"

#include <filesystem>

namespace Pourwell::Server
{
/// Lays a zip archive's files over those of a folder, without the one top folder that they may share. The work is
/// done in a copy that then takes the folder's place, so a failure leaves the old pack whole.
void InstallPack(Bytes archive, const std::filesystem::path& folder);

/// Brings the old pack back if the game was killed between the two moves of an installation.
void RecoverPack(const std::filesystem::path& folder);
} // namespace Pourwell::Server
