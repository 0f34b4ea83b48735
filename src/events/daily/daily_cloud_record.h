#pragma once

#include "app/feature/cloud_record_part.h"

namespace Pourwell::Daily
{
/// What of the delivery calendar's record travels in the cloud save.
CloudRecordPart DailyDeliveryCloudPart();
/// What of the daily reward's record travels in the cloud save.
CloudRecordPart DailyRewardCloudPart();
} // namespace Pourwell::Daily
