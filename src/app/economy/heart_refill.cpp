/*
 * Fills or grants hearts through save transactions that tell whether the change was kept. The two
 * refills first refresh the count, so that hearts earned by waiting are credited before the
 * missing ones are worked out; the two reward grants add straight to what is stored.
 */
#include "app/economy/heart_refill.h"

#include "app/economy/heart_system.h"
#include "app/player/player_data.h"
#include "base/numbers.h"
#include "events/common/save_transaction.h"

namespace Pourwell::HeartRefill
{
namespace
{
int MissingHearts()
{
    HeartSystem::RefreshHeart();
    return std::max(PlayerData::MaxHeart() - PlayerData::Heart(), 0);
}
} // namespace

int TryBuyFull(int price)
{
    const int missing = MissingHearts();
    if (missing == 0 || PlayerData::Gold() < price)
        return 0;
    const bool saved = SaveTransaction::TryCommit("[HeartRefill] The refill was not saved", [price] {
        PlayerData::SetGold(PlayerData::Gold() - price);
        PlayerData::SetHeart(PlayerData::MaxHeart());
    });
    return saved ? missing : 0;
}

int GrantAdHeart()
{
    const int missing = MissingHearts();
    if (missing == 0)
        return 0;
    const bool saved = SaveTransaction::TryCommit("[HeartRefill] The ad's heart was not saved", HeartSystem::AddHeart);
    // The gain is measured again rather than taken to be 1: with 3 missing before and 2 after, the
    // answer is 1.
    return saved ? missing - MissingHearts() : 0;
}

bool GrantHearts(int count)
{
    return SaveTransaction::TryCommit("[HeartRefill] The given hearts were not saved",
                                      [count] { PlayerData::SetHeart(SaturatingAdd(PlayerData::Heart(), count)); });
}

bool GrantUnlimitedMinutes(int minutes)
{
    return SaveTransaction::TryCommit("[HeartRefill] The given unlimited hearts were not saved",
                                      [minutes] { HeartSystem::AddHeartUnlimitedTime(minutes); });
}
} // namespace Pourwell::HeartRefill
