#pragma once

#include "app/feature/cloud_record_part.h"

#include <vector>

namespace Pourwell::StreakCompetition
{
/// What of the competition's record travels in the cloud save: its state first, its counters later in the field.
std::vector<CloudRecordPart> StreakCompetitionCloudParts();
} // namespace Pourwell::StreakCompetition
