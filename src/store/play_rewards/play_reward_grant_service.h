#pragma once

#include "base/event.h"
#include "events/common/event_clock.h"
#include "events/common/save_repository.h"
#include "store/play_reward_save_data.h"
#include "store/play_rewards/play_reward_catalog.h"
#include "store/rewards/store_gateways.h"

namespace Pourwell::Store
{
struct PlayRewardNotice
{
    PlayRewardDefinition Definition;
};

/// Grants each play reward once, and queues a notice of it for the lobby.
class PlayRewardGrantService : public Tracked
{
public:
    PlayRewardGrantService(PlayRewardCatalogSO catalog, IStoreProfileGrants& profiles, EventClock clock);

    bool IsRewardProduct(IAPProductID id) const { return _catalog.Contains(id); }
    bool IsTransactionProcessed(const std::string& transactionId) const;
    /// True when the reward is saved, now or earlier.
    bool Grant(IAPProductID id, const std::string& transactionId);
    /// The oldest notice, which stays queued until it is acknowledged. Notices of unknown products are dropped.
    std::optional<PlayRewardNotice> TryPeekNotice();
    bool AcknowledgeNotice();

    Event<> Granted;

private:
    PlayRewardCatalogSO _catalog;
    SaveRepository<PlayRewardSaveData> _repository;
    IStoreProfileGrants& _profiles;
    EventClock _clock;
};
} // namespace Pourwell::Store
