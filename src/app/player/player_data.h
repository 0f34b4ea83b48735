#pragma once

#include "app/feature/feature_records.h"
#include "app/player/player_data_event.h"
#include "app/player/run_markers.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Pourwell
{
struct PlayerDataSave;

/// The front of the player record. A setter marks the save dirty, and those of the level, hearts, gold and profile
/// raise their PlayerDataEvent. Any use opens the record if it is not open yet.
class PlayerData
{
public:
    /// Minutes.
    static constexpr int HeartInterval = 30;

    /// Opens the save and the record, once.
    static void Initialized();
    static bool IsInitialized();
    /// The live record, for what replaces or encodes it as a whole. It is the same object until the process ends.
    static PlayerDataSave& Record();

    static bool AdsRemove();
    static void SetAdsRemove(bool value);
    static int ClearLevel();
    static void SetClearLevel(int value);
    static int Heart();
    static void SetHeart(int value);
    static std::int64_t LastHeartUsedTime();
    static void SetLastHeartUsedTime(std::int64_t value);
    static std::int64_t HeartUnlimitedTime();
    static void SetHeartUnlimitedTime(std::int64_t value);
    static int Gold();
    static void SetGold(int value);
    static int DiruItemFreezeTimer();
    static void SetDiruItemFreezeTimer(int value);
    static int DiruItemSplit();
    static void SetDiruItemSplit(int value);
    static int DiruItemFocusedFill();
    static void SetDiruItemFocusedFill(int value);
    static int DiruItemVacuum();
    static void SetDiruItemVacuum(int value);
    static int DiruItemTutorialCompletedMask();
    static void SetDiruItemTutorialCompletedMask(int value);
    static int DiruItemTutorialGrantedMask();
    static void SetDiruItemTutorialGrantedMask(int value);
    static int DiruGimmickTutorialCompletedMask();
    static void SetDiruGimmickTutorialCompletedMask(int value);
    static bool ProfileTutorialCompleted();
    static void SetProfileTutorialCompleted(bool value);
    static bool StarterBundleOwned();
    static void SetStarterBundleOwned(bool value);
    static bool NoAdsBundleOwned();
    static void SetNoAdsBundleOwned(bool value);
    static bool HalloweenPackOwned();
    static void SetHalloweenPackOwned(bool value);
    static bool ChristmasPackOwned();
    static void SetChristmasPackOwned(bool value);
    static int BlackFridayPackTier();
    static void SetBlackFridayPackTier(int value);
    static bool BlackFridayFreeClaimed();
    static void SetBlackFridayFreeClaimed(bool value);
    static int SeasonGiftSeasonKey();
    static void SetSeasonGiftSeasonKey(int value);
    static int SeasonGiftPurchases();
    static void SetSeasonGiftPurchases(int value);
    static int SeasonGiftClaimedMask();
    static void SetSeasonGiftClaimedMask(int value);
    static int TeamHeartBankCount();
    static void SetTeamHeartBankCount(int value);
    static std::int64_t MessageBottlePurchasedAt();
    static void SetMessageBottlePurchasedAt(std::int64_t value);
    static std::int64_t SupplyDropPurchasedAt();
    static void SetSupplyDropPurchasedAt(std::int64_t value);
    static std::string CachedProfileName();
    static void SetCachedProfileName(const std::string& value);
    static std::string SelectedProfileAvatarId();
    static void SetSelectedProfileAvatarId(const std::string& value);
    static std::string SelectedProfileFrameId();
    static void SetSelectedProfileFrameId(const std::string& value);
    static std::string GuestId();
    static void SetGuestId(const std::string& value);
    static std::string ServerToken();
    static void SetServerToken(const std::string& value);
    static std::string ServerUserId();
    static void SetServerUserId(const std::string& value);
    static std::int64_t ServerTimeOffset();
    static void SetServerTimeOffset(std::int64_t value);

    static int FreezeItemCount() { return DiruItemFreezeTimer(); }
    static void SetFreezeItemCount(int value) { SetDiruItemFreezeTimer(value); }
    static int SplitItemCount() { return DiruItemSplit(); }
    static void SetSplitItemCount(int value) { SetDiruItemSplit(value); }
    static int FocusedFillItemCount() { return DiruItemFocusedFill(); }
    static void SetFocusedFillItemCount(int value) { SetDiruItemFocusedFill(value); }
    static int VacuumItemCount() { return DiruItemVacuum(); }
    static void SetVacuumItemCount(int value) { SetDiruItemVacuum(value); }

    /// 5, or higher while a feature's record raises it, as a premium pass does.
    static int MaxHeart();

    /// The gold, for a transaction that saves and notifies by itself: the setter only writes the field.
    static int StreakCompetitionGold() { return Gold(); }
    static void SetStreakCompetitionGold(int value);
    static void NotifyStreakCompetitionGoldChanged() { PlayerDataEvent::InvokeGold(); }

    static int FirstTryWins();
    static int CurrentWinStreak();
    static int LongestWinStreak();
    static int FirstTryBlockedLevel();
    /// Negative values count as 0. Returns whether anything changed.
    static bool SetProfileStats(int firstTryWins, int currentWinStreak, int longestWinStreak, int firstTryBlockedLevel);

    static bool IsStoreTransactionProcessed(const std::string& transactionId);
    static void MarkStoreTransactionProcessed(const std::string& transactionId);
    static void RemoveStoreTransactionProcessed(const std::string& transactionId);
    static bool IsPayingUser();

    static const std::vector<std::string>& GrantedProfileItemIds();
    static bool IsProfileItemGranted(const std::string& id);
    /// These two return whether anything changed.
    static bool GrantProfileItem(const std::string& id);
    static bool RevokeProfileItem(const std::string& id);

    static AnalyticsRetryState GetAnalyticsRetryState();
    static void SetAnalyticsRetryState(int level, int count, bool attemptOpen, bool retryPending);
    static InterruptedRunMarker GetInterruptedRun();
    static void SetInterruptedRun(const InterruptedRunMarker& marker);

    /// The features' records, within the player's record.
    static FeatureRecords& Features();

    /// A feature's live record, normalised on every read unless it asks not to be. The setter neither marks the save
    /// dirty nor raises an event: commit through a SaveRepository.
    template <FeatureRecordType T>
    static T& Feature()
    {
        T& record = Features().Get<T>();
        if constexpr (NormalizedOnRead<T>())
            record.Normalize();
        return record;
    }

    template <FeatureRecordType T>
    static void SetFeature(const T& record)
    {
        Features().Set(record);
    }

private:
    /// A record with a Normalize is normalised, unless it says NormalizedOnRead = false.
    template <typename T>
    static constexpr bool NormalizedOnRead()
    {
        if constexpr (requires { T::NormalizedOnRead; })
            return T::NormalizedOnRead;
        else
            return requires(T record) { record.Normalize(); };
    }
};
} // namespace Pourwell
