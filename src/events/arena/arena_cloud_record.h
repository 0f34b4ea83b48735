#pragma once

#include "app/feature/cloud_record_part.h"

#include <vector>

namespace Pourwell::Arena
{
/// What of the arena's record travels in the cloud save; the rivals are made again from the seed.
std::vector<CloudRecordPart> ArenaCloudParts();
} // namespace Pourwell::Arena
