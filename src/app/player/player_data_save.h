#pragma once

#include "app/feature/feature_records.h"
#include "app/player/run_markers.h"
#include "app/save/save_object.h"

namespace Pourwell
{
/// Everything that the game keeps about the player; the defaults are a new player. Go through PlayerData unless you
/// need the record as a whole. Each feature keeps its own record in features, under its own key.
struct PlayerDataSave : ISaveObject
{
    static constexpr std::string_view Name = "PlayerDataSave";

    bool adsRemove = false;
    int clearLevel = 0;
    int bestScore = 0;
    int heart = 5;
    std::int64_t lastHeartUsedTime = 0;
    std::int64_t heartUnlimitedTime = 0;
    int gold = 400;
    int diruItemInventoryVersion = 0;
    int diruItemFreezeTimer = 0;
    int diruItemSplit = 0;
    int diruItemFocusedFill = 0;
    int diruItemCleaner = 0;
    int diruItemTutorialCompletedMask = 0;
    int diruItemTutorialGrantedMask = 0;
    int diruGimmickTutorialCompletedMask = 0;
    bool profileTutorialCompleted = false;
    bool starterBundleOwned = false;
    bool noAdsBundleOwned = false;
    bool halloweenPackOwned = false;
    bool christmasPackOwned = false;
    int blackFridayPackTier = 0;
    bool blackFridayFreeClaimed = false;
    int seasonGiftSeasonKey = 0;
    int seasonGiftPurchases = 0;
    int seasonGiftClaimedMask = 0;
    int teamHeartBankCount = 0;
    std::int64_t messageBottlePurchasedAt = 0;
    std::int64_t supplyDropPurchasedAt = 0;
    std::vector<std::string> processedStoreTransactionIds;
    int analyticsRetryLevel = 0;
    int analyticsRetryCount = 0;
    bool analyticsAttemptOpen = false;
    bool analyticsRetryPending = false;
    int interruptedRunLevel = 0;
    bool interruptedRunVadiruVidiz = false;
    bool interruptedRunCoralGarden = false;
    bool interruptedRunOtterRace = false;
    std::string cachedProfileName;
    std::string selectedProfileAvatarId;
    std::string selectedProfileFrameId;
    std::vector<std::string> grantedProfileItemIds;
    int firstTryWins = 0;
    int currentWinStreak = 0;
    int longestWinStreak = 0;
    int firstTryBlockedLevel = 0;
    FeatureRecords features;
    std::string guestId;
    std::string serverToken;
    std::string serverUserId;
    std::int64_t serverTimeOffset = 0;

    void Fields(JsonFields& fields);
    /// The marker kept in the interrupted run's fields.
    InterruptedRunMarker InterruptedRun() const;
    void SetInterruptedRun(const InterruptedRunMarker& marker);
};
} // namespace Pourwell
