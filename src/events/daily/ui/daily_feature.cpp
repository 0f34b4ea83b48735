#include "events/daily/ui/daily_feature.h"

#include "app/feature/feature_registry.h"
#include "events/daily/daily_cloud_record.h"
#include "events/daily/daily_delivery_save_data.h"
#include "events/daily/daily_reward_save_data.h"

namespace Pourwell::Daily
{
void RegisterDailyFeature()
{
    FeatureRegistry::Register("Daily")
        .SaveRecord<DailyDeliverySaveData>({DailyDeliveryCloudPart()})
        .SaveRecord<DailyRewardSaveData>({DailyRewardCloudPart()});
}
} // namespace Pourwell::Daily
