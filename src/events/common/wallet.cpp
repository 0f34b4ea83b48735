/*
 * Pays rewards into the player's data and can put that data back to an earlier state. Capture
 * reads the values a reward may touch; Restore compares a fresh capture with the given one, writes
 * the old values, requests a save and then raises the matching change events.
 */
#include "events/common/wallet.h"

#include "app/economy/gold_wallet.h"
#include "app/economy/heart_system.h"
#include "app/economy/player_data_item_inventory.h"
#include "app/player/player_data.h"
#include "app/player/player_data_save.h"
#include "app/save/save_controller.h"
#include "store/diru_item_inventory.h"

namespace Pourwell::RewardSink
{
namespace
{
using Core::DiruItemTypes::All;

Store::IDiruItemInventoryRepository& Items()
{
    return Store::PlayerDataDiruItemInventoryRepository::Shared();
}

// Raises an event just for values that differ: gold going from 120 back to 100 with the rest equal
// raises the gold event alone. A changed LastHeartUsedTime by itself raises none.
void NotifyDifferences(const WalletSnapshot& before, const WalletSnapshot& after)
{
    if (before.Gold != after.Gold)
        PlayerDataEvent::GoldValueChange.RaiseGuarded();
    for (std::size_t index = 0; index < All.size(); ++index)
    {
        if (before.ItemCounts[index] != after.ItemCounts[index])
            Items().CountChanged.RaiseGuarded(All[index]);
    }
    if (before.HeartUnlimitedTime != after.HeartUnlimitedTime)
        PlayerDataEvent::UnlimitedHeartChange.RaiseGuarded();
    if (before.Heart != after.Heart)
        PlayerDataEvent::HeartValueChange.RaiseGuarded();
    if (before.GrantedProfileItemIds != after.GrantedProfileItemIds)
        PlayerDataEvent::ProfileValueChange.RaiseGuarded();
}
} // namespace

// Nothing is rolled back here when a step throws: gold already earned stays until a snapshot taken
// beforehand is restored.
void Grant(const Reward& reward)
{
    GoldWallet::Earn(reward.Gold);
    for (const ItemGrant& grant : reward.Items)
    {
        if (grant.IsValid())
            Items().Add(grant.Item, grant.Count);
    }
    if (reward.UnlimitedHeartMinutes > 0)
        HeartSystem::AddHeartUnlimitedTime(reward.UnlimitedHeartMinutes);
}

WalletSnapshot Capture()
{
    WalletSnapshot snapshot;
    snapshot.Gold = PlayerData::Gold();
    // The position in All is the key of the count, so Restore and NotifyDifferences must walk the
    // same array.
    for (std::size_t index = 0; index < All.size(); ++index)
        snapshot.ItemCounts[index] = Items().GetCount(All[index]);
    snapshot.Heart = PlayerData::Heart();
    snapshot.LastHeartUsedTime = PlayerData::LastHeartUsedTime();
    snapshot.HeartUnlimitedTime = PlayerData::HeartUnlimitedTime();
    snapshot.GrantedProfileItemIds = PlayerData::GrantedProfileItemIds();
    return snapshot;
}

void Restore(const WalletSnapshot& snapshot)
{
    const WalletSnapshot current = Capture();
    // An unchanged wallet causes neither a save request nor events.
    if (current == snapshot)
        return;

    PlayerDataSave& record = PlayerData::Record();
    record.gold = snapshot.Gold;
    for (std::size_t index = 0; index < All.size(); ++index)
        PlayerDataItemInventory::SetCount(All[index], snapshot.ItemCounts[index]);
    record.heart = snapshot.Heart;
    record.lastHeartUsedTime = snapshot.LastHeartUsedTime;
    record.heartUnlimitedTime = snapshot.HeartUnlimitedTime;
    record.grantedProfileItemIds = snapshot.GrantedProfileItemIds;
    SaveController::MarkAsSaveIsRequired();
    // Comes last, so that a listener reading the player's data finds all values restored, not a
    // mixture.
    NotifyDifferences(current, snapshot);
}
} // namespace Pourwell::RewardSink
