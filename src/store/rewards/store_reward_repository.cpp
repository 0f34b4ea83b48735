/*
 * Writes store rewards and purchase marks into the player's data, and makes a whole purchase
 * succeed or fail as one. The small setters change only the data in memory; TryCommitPurchase runs
 * a caller's batch of them inside a save transaction, adds the transaction id and puts the marks
 * back if the save fails. PurchaseMarks is the list that both the snapshot and the undo work from.
 * Ownership goes through FlagOf, which ties a product to its getter and setter.
 */
#include "store/rewards/store_reward_repository.h"

#include "app/economy/gold_wallet.h"
#include "app/economy/heart_system.h"
#include "app/player/player_data.h"
#include "app/player/player_data_save.h"
#include "app/save/save_controller.h"
#include "events/common/save_transaction.h"
#include "server/time/server_time.h"
#include "store/offers/permanent_offers.h"
#include "store/offers/season_gift_runtime.h"

namespace Pourwell::Store
{
namespace
{
// Plain function pointers are enough, since the accessors of PlayerData are static and the flag
// needs no object.
struct OwnershipFlag
{
    bool (*get)();
    void (*set)(bool);
};

// Gives nothing for a product without a permanent flag. IsOwned then answers false and MarkOwned
// does nothing. A new permanent product with separate ownership needs a case here: without one,
// the router's Restore would find it unowned on each call, and save and raise Restored again.
std::optional<OwnershipFlag> FlagOf(IAPProductID id)
{
    if (NoAdsOffer::IsSingle(id))
        return OwnershipFlag{PlayerData::AdsRemove, PlayerData::SetAdsRemove};
    if (NoAdsOffer::IsBundle(id))
        return OwnershipFlag{PlayerData::NoAdsBundleOwned, PlayerData::SetNoAdsBundleOwned};
    if (StarterOffer::IsProduct(id))
        return OwnershipFlag{PlayerData::StarterBundleOwned, PlayerData::SetStarterBundleOwned};
    if (id == IAPProductID::ktl_halloween_pack_2026)
        return OwnershipFlag{PlayerData::HalloweenPackOwned, PlayerData::SetHalloweenPackOwned};
    if (id == IAPProductID::ktl_christmas_pack_2026)
        return OwnershipFlag{PlayerData::ChristmasPackOwned, PlayerData::SetChristmasPackOwned};
    return std::nullopt;
}

/// All that a purchase can change beyond the wallet, which the transaction restores by itself.
auto PurchaseMarks(PlayerDataSave& record)
{
    // The tuple holds references into the record, so assigning to it writes the fields. A field
    // that a purchase newly starts to change has to be added here, or the undo will not put it
    // back. Keep adsRemove first, because the undo reads it by position.
    return std::tie(record.adsRemove, record.starterBundleOwned, record.noAdsBundleOwned, record.halloweenPackOwned,
                    record.christmasPackOwned, record.messageBottlePurchasedAt, record.supplyDropPurchasedAt,
                    record.features, record.blackFridayPackTier, record.blackFridayFreeClaimed,
                    record.seasonGiftSeasonKey, record.seasonGiftPurchases, record.seasonGiftClaimedMask,
                    record.processedStoreTransactionIds);
}

auto CaptureMarks()
{
    // Copies the values out of the tuple of references. Keeping the references themselves would
    // make the snapshot follow the grant, and the undo would then assign the changed fields to
    // themselves.
    return std::apply([](const auto&... marks) { return std::tuple(marks...); }, PurchaseMarks(PlayerData::Record()));
}
} // namespace

void StoreRewardRepository::AddGold(int amount)
{
    GoldWallet::Earn(amount);
}

void StoreRewardRepository::AddEveryItem(int amount)
{
    // The amount is for each kind and is not split: 3 adds 3 of every item.
    for (const Core::DiruItemType item : Core::DiruItemTypes::All)
        AddItem(item, amount);
}

void StoreRewardRepository::AddItem(Core::DiruItemType item, int amount)
{
    if (amount > 0)
        _items.Add(item, amount);
}

void StoreRewardRepository::AddUnlimitedHeartMinutes(int minutes)
{
    if (minutes > 0)
        HeartSystem::AddHeartUnlimitedTime(minutes);
}

void StoreRewardRepository::SetAdsRemoved()
{
    PlayerData::SetAdsRemove(true);
}

bool StoreRewardRepository::IsOwned(IAPProductID id) const
{
    const std::optional<OwnershipFlag> flag = FlagOf(id);
    return flag && flag->get();
}

void StoreRewardRepository::MarkOwned(IAPProductID id)
{
    if (const std::optional<OwnershipFlag> flag = FlagOf(id))
        flag->set(true);
}

void StoreRewardRepository::MarkMessageBottlePurchased()
{
    PlayerData::SetMessageBottlePurchasedAt(Server::ServerTime::NowUnix());
}

void StoreRewardRepository::MarkSupplyDropPurchased()
{
    PlayerData::SetSupplyDropPurchasedAt(Server::ServerTime::NowUnix());
}

void StoreRewardRepository::MarkBlackFridayPurchased(int tier)
{
    PlayerData::SetBlackFridayPackTier(tier);
}

bool StoreRewardRepository::IsBlackFridayFreeClaimed() const
{
    return PlayerData::BlackFridayFreeClaimed();
}

void StoreRewardRepository::MarkBlackFridayFreeClaimed()
{
    PlayerData::SetBlackFridayFreeClaimed(true);
}

void StoreRewardRepository::MarkSeasonGiftPurchased(int slot)
{
    SeasonGiftRuntime::RecordPurchase(slot);
}

bool StoreRewardRepository::IsSeasonGiftFreeClaimed(int window) const
{
    return SeasonGiftOffer::HasWindow(PlayerData::SeasonGiftClaimedMask(), window);
}

void StoreRewardRepository::MarkSeasonGiftFreeClaimed(int window)
{
    // The new mask is built from the stored one, not from zero, because one number holds the
    // claims of all windows.
    PlayerData::SetSeasonGiftClaimedMask(SeasonGiftOffer::WithWindow(PlayerData::SeasonGiftClaimedMask(), window));
}

bool StoreRewardRepository::IsTransactionProcessed(const std::string& transactionId) const
{
    return PlayerData::IsStoreTransactionProcessed(transactionId);
}

void StoreRewardRepository::MarkTransactionProcessed(const std::string& transactionId)
{
    PlayerData::MarkStoreTransactionProcessed(transactionId);
}

bool StoreRewardRepository::TryCommitPurchase(const std::string& transactionId,
                                              const std::function<void()>& grantRewards)
{
    return SaveController::ExecuteWithSaveGate([&] {
        // Looks only at the ledger in the player's data. The journals of features are the router's
        // to check, before it calls this method.
        if (IsTransactionProcessed(transactionId))
            return true;
        // Taken before the grant runs, since the grant overwrites these fields.
        const auto marks = CaptureMarks();
        // The id is written in the same transaction as the goods, so one save holds both. If
        // grantRewards throws, the id is not marked, and the order can be tried again.
        const auto grant = [&] {
            grantRewards();
            MarkTransactionProcessed(transactionId);
        };
        // The ads flag goes back through its setter as well as with the other marks, which are
        // written straight into the record.
        const auto undo = [&] {
            const bool adsWereRemoved = std::get<0>(marks);
            PlayerData::SetAdsRemove(adsWereRemoved);
            PurchaseMarks(PlayerData::Record()) = marks;
        };
        return SaveTransaction::TryCommit("[StoreRewardRepository] Durable purchase save failed", grant, undo);
    });
}

void StoreRewardRepository::SaveNow()
{
    SaveController::Save(true);
}
} // namespace Pourwell::Store
