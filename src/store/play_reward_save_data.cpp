/*
 * Cleans the play reward record by dropping blank transaction ids and notices whose product is
 * blank.
 */
#include "store/play_reward_save_data.h"

#include "base/strings.h"

namespace Pourwell::Store
{
void PlayRewardSaveData::Normalize()
{
    std::erase_if(processedTransactionIds, IsBlank);
    std::erase_if(pendingNotices, [](const PlayRewardPendingNotice& notice) { return IsBlank(notice.productId); });
}
} // namespace Pourwell::Store
