/*
 * Adds income to the player's gold and then reports it, so a sum that overflows throws before any
 * listener hears of it.
 */
#include "app/economy/gold_wallet.h"

#include "app/player/player_data.h"
#include "base/numbers.h"

namespace Pourwell
{
void GoldWallet::Earn(int amount)
{
    if (amount <= 0)
        return;
    PlayerData::SetGold(CheckedAdd(PlayerData::Gold(), amount));
    ReportCommittedEarn(amount);
}

void GoldWallet::ReportCommittedEarn(int amount)
{
    if (amount > 0)
        EarnReported.RaiseGuarded(amount);
}
} // namespace Pourwell
