/*
 * Builds the grant service on first use from the catalog in the resources and the wall clock. The
 * service and its profile gateway live together until a reset drops them, so a reference from
 * Service must not be kept across ResetForDataReset.
 */
#include "store/play_rewards/play_reward_runtime.h"

#include "engine/scene/time.h"
#include "engine/system/resources.h"
#include "events/common/lazy_runtime.h"
#include "store/rewards/runtime_gateways.h"

namespace Pourwell::Store
{
namespace
{
PlayRewardCatalogSO LoadCatalog()
{
    if (auto catalog = Resources::LoadSettings<PlayRewardCatalogSO>(PlayRewardCatalogSO::ResourcePath))
        return std::move(*catalog);
    throw InvalidOperationError("Play reward catalog not found at Resources/Settings/PlayRewardCatalog.");
}

struct PlayRewardParts
{
    // Must stay declared before the service, which holds a reference to it: members are built in
    // this order and destroyed in reverse.
    RuntimeProfileGrants profiles;
    PlayRewardGrantService service{LoadCatalog(), profiles, EventClock(WallClock::UnixSeconds)};
};
} // namespace

PlayRewardGrantService& PlayRewardRuntime::Service()
{
    return LazyRuntime<PlayRewardParts>::Get().service;
}

void PlayRewardRuntime::ResetForDataReset()
{
    LazyRuntime<PlayRewardParts>::Reset();
}
} // namespace Pourwell::Store
