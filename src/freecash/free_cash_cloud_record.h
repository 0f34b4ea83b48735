#pragma once

#include "app/feature/cloud_record_part.h"

#include <vector>

namespace Pourwell::FreeCash
{
/// What of the rewards app's record travels in the cloud save; the rest belongs to the device.
std::vector<CloudRecordPart> FreeCashCloudParts();
} // namespace Pourwell::FreeCash
