/*
 * Pays out products that the platform awards and keeps a queue of notices about them. Grant
 * commits the transaction id and the notice together with the payout, and a repeated order is
 * recognised by that id. Notices are then read from the front of the queue, and acknowledging one
 * brings up the next.
 */
#include "store/play_rewards/play_reward_grant_service.h"

#include "app/player/player_data.h"
#include "base/log.h"
#include "base/strings.h"

#include <algorithm>

namespace Pourwell::Store
{
PlayRewardGrantService::PlayRewardGrantService(PlayRewardCatalogSO catalog, IStoreProfileGrants& profiles,
                                               EventClock clock)
    : _catalog(std::move(catalog)), _repository("PlayReward", PlayerData::Feature<Store::PlayRewardSaveData>),
      _profiles(profiles), _clock(std::move(clock))
{
}

bool PlayRewardGrantService::IsTransactionProcessed(const std::string& transactionId) const
{
    return std::ranges::count(_repository.Read().processedTransactionIds, transactionId) > 0;
}

bool PlayRewardGrantService::Grant(IAPProductID id, const std::string& transactionId)
{
    if (IsBlank(transactionId))
        return false;
    // A repeated order answers true without paying again, so the caller can treat it as settled.
    if (IsTransactionProcessed(transactionId))
        return true;
    const PlayRewardDefinition* definition = _catalog.TryGet(id);
    // Nothing is recorded here, so the same order can still be paid once the catalog knows the
    // product.
    if (!definition)
    {
        Log::Warning("[PlayReward] No reward definition for {0}; leaving the order unconfirmed.", id);
        return false;
    }

    const auto record = [&](PlayRewardSaveData& data) {
        data.processedTransactionIds.push_back(transactionId);
        data.pendingNotices.push_back({EnumName(id), _clock.NowUnix()});
        return true;
    };
    const auto pay = [&] {
        std::vector<std::string> granted;
        GrantProfileItems(_profiles, definition->profileItemIds, granted);
        RewardSink::Grant(definition->ToReward());
    };
    if (!_repository.TryCommit(record, pay))
        return false;
    // Raised only after the commit has succeeded, so listeners already find the new notice in the
    // record.
    Granted.RaiseGuarded();
    return true;
}

std::optional<PlayRewardNotice> PlayRewardGrantService::TryPeekNotice()
{
    do
    {
        const std::vector<PlayRewardPendingNotice> notices = _repository.Read().pendingNotices;
        if (notices.empty())
            break;
        const std::optional<IAPProductID> id = ParseEnum<IAPProductID>(notices.front().productId);
        // An unparsable name or a product without a definition falls through to the loop
        // condition, which removes that notice and moves to the next. If the removal fails, the
        // loop ends instead of reading the same notice again.
        if (const PlayRewardDefinition* definition = id ? _catalog.TryGet(*id) : nullptr)
            return PlayRewardNotice{*definition};
    } while (AcknowledgeNotice());
    return std::nullopt;
}

bool PlayRewardGrantService::AcknowledgeNotice()
{
    return _repository.TryMutateAndSave([](PlayRewardSaveData& data) {
        if (data.pendingNotices.empty())
            return false;
        data.pendingNotices.erase(data.pendingNotices.begin());
        return true;
    });
}
} // namespace Pourwell::Store
