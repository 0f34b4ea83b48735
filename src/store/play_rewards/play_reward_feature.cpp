/*
 * Registers PlayRewardSaveData under the feature name PlayRewards, the record that the grant
 * service reads and changes.
 */
#include "store/play_rewards/play_reward_feature.h"

#include "app/feature/feature_registry.h"
#include "store/play_reward_save_data.h"

namespace Pourwell::Store
{
void RegisterPlayRewardFeature()
{
    FeatureRegistry::Register("PlayRewards").SaveRecord<PlayRewardSaveData>();
}
} // namespace Pourwell::Store
