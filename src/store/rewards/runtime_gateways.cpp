#include "store/rewards/runtime_gateways.h"

#include "account/profile/profile_runtime.h"
#include "app/player/player_data.h"
#include "base/log.h"
#include "events/season_pass/season_pass_runtime.h"
#include "store/play_rewards/play_reward_runtime.h"

namespace Pourwell::Store
{
using SeasonPass::SeasonPassRuntime;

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

bool RuntimeSeasonPassPurchaseGateway::CanPreparePurchase() const
{
    return SeasonPassRuntime::Service().CanPreparePurchase();
}

bool RuntimeSeasonPassPurchaseGateway::TryPreparePurchase()
{
    return SeasonPassRuntime::Service().TryPreparePurchase();
}

bool RuntimeSeasonPassPurchaseGateway::TryGrantPurchase(const std::string& transactionId)
{
    return SeasonPassRuntime::Service().TryGrantPurchase(transactionId);
}

void RuntimeSeasonPassPurchaseGateway::CancelPurchase()
{
    SeasonPassRuntime::Service().CancelPurchase();
}

bool RuntimeSeasonPassPurchaseGateway::IsTransactionProcessed(const std::string& transactionId) const
{
    return SeasonPassRuntime::Service().IsTransactionProcessed(transactionId);
}

void RuntimeSeasonPassPurchaseGateway::SyncProfileRewards()
{
    Profile::SeasonPassProfileRewards::Sync();
}

bool RuntimePlayRewardGateway::IsRewardProduct(IAPProductID id) const
{
    bool isReward = false;
    const auto check = [&] { isReward = PlayRewardRuntime::Service().IsRewardProduct(id); };
    Guarded("[PlayReward] Reward product check failed", check, LogLevel::Warning);
    return isReward;
}

bool RuntimePlayRewardGateway::Grant(IAPProductID id, const std::string& transactionId)
{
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
