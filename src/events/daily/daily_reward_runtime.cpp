/*
 * Builds the daily reward service from checked settings when it is first asked for, and hands out
 * the same one until a reset drops it. The session lives apart from it in engine state, so that
 * reset leaves it alone.
 */
#include "events/daily/daily_reward_runtime.h"

#include "account/cloud/cloud_save_service.h"
#include "base/format.h"
#include "events/common/feature_config.h"
#include "events/common/lazy_runtime.h"
#include "platform/ads/ads_manager.h"
#include "server/game_server.h"

namespace Pourwell::Daily
{
namespace
{
DailyRewardConfig LoadConfig()
{
    auto config = RequireSettings<DailyRewardConfig>("Daily reward", DailyRewardConfig::ResourcePath);
    RequireValidConfig("daily reward", config.Validate());
    return config;
}

/// Changes with the account and the cloud session, so that an ad is never paid to another.
std::string AccountStamp()
{
    // A new epoch alone changes the stamp: "u1:3" becomes "u1:4", and an ad request begun under
    // the first no longer matches.
    return Format("{0}:{1}", Server::GameServer::UserId(), Account::CloudSaveService::Instance().SessionStamp().Epoch);
}

struct DailyRewardParts
{
    DailyRewardService service{LoadConfig(), AccountStamp, Platform::AdsManager::DailyRewardEnabled};
};
} // namespace

DailyRewardService& DailyRewardRuntime::Service()
{
    return LazyRuntime<DailyRewardParts>::Get().service;
}

DailyRewardSession& DailyRewardRuntime::Session()
{
    return EngineState<DailyRewardSession>();
}

void DailyRewardRuntime::ResetForDataReset()
{
    LazyRuntime<DailyRewardParts>::Reset();
}
} // namespace Pourwell::Daily
