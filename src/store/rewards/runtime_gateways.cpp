/*
 * Forwards the store's questions and grants to the player data, the profile and the play reward
 * service, looking the services up on each call instead of keeping them.
 */
#include "store/rewards/runtime_gateways.h"

#include "account/profile/profile_runtime.h"
#include "app/player/player_data.h"
#include "base/log.h"
#include "store/play_rewards/play_reward_runtime.h"

namespace Pourwell::Store
{
bool RuntimeProfileGrants::IsGranted(const std::string& id) const
{
    return PlayerData::IsProfileItemGranted(id);
}

bool RuntimeProfileGrants::Grant(const std::string& id)
{
    return Profile::ProfileRuntime::Profile().Grant(id);
}

void RuntimeProfileGrants::Revoke(const std::string& id)
{
    PlayerData::RevokeProfileItem(id);
}

bool RuntimePlayRewardGateway::IsRewardProduct(IAPProductID id) const
{
    // Stays false if the service throws before the assignment, so a failed check looks the same as
    // a product that is no reward.
    bool isReward = false;
    const auto check = [&] { isReward = PlayRewardRuntime::Service().IsRewardProduct(id); };
    Guarded("[PlayReward] Reward product check failed", check, LogLevel::Warning);
    return isReward;
}

bool RuntimePlayRewardGateway::Grant(IAPProductID id, const std::string& transactionId)
{
    // Not guarded, unlike the two checks: an exception from the service reaches the caller and is
    // not turned into a false.
    return PlayRewardRuntime::Service().Grant(id, transactionId);
}

bool RuntimePlayRewardGateway::IsTransactionProcessed(const std::string& transactionId) const
{
    bool isProcessed = false;
    const auto check = [&] { isProcessed = PlayRewardRuntime::Service().IsTransactionProcessed(transactionId); };
    Guarded("[PlayReward] Ledger check failed", check, LogLevel::Warning);
    return isProcessed;
}
} // namespace Pourwell::Store
