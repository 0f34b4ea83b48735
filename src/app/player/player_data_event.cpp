/*
 * Tells listeners about gold and heart changes that are already saved. Both public methods share
 * one helper and differ only in the text that is logged when a listener fails.
 */
#include "app/player/player_data_event.h"

namespace Pourwell
{
namespace
{
void NotifyCommitted(std::string_view failure, bool goldChanged, bool heartChanged)
{
    if (goldChanged)
        PlayerDataEvent::GoldValueChange.RaiseGuardedAs(failure);
    // The heart flag stands for unlimited hearts here; listeners of HeartValueChange are not told.
    if (heartChanged)
        PlayerDataEvent::UnlimitedHeartChange.RaiseGuardedAs(failure);
}
} // namespace

void PlayerDataEvent::NotifyMailboxEconomyCommitted(bool goldChanged, bool heartChanged)
{
    NotifyCommitted("[Mailbox] economy listener failed", goldChanged, heartChanged);
}

void PlayerDataEvent::NotifyDailyRewardEconomyCommitted(bool goldChanged, bool heartChanged)
{
    NotifyCommitted("[DailyReward] economy listener failed", goldChanged, heartChanged);
}
} // namespace Pourwell
