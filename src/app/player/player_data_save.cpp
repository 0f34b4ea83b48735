/*
 * Ties the player record to its JSON keys, and converts four of its flat fields to and from an
 * interrupted run marker. Fields is the single list of what goes through JSON, while the two
 * marker methods work on the members in memory and leave marking the save to their caller.
 */
#include "app/player/player_data_save.h"

#include <algorithm>

namespace Pourwell
{
// Members are handed over by reference, paired with a key. A new member needs a line here besides
// its default in the struct, or JSON does not carry it. The keys are the stored format: renaming a
// member is harmless to old saves as long as its string stays the same.
void PlayerDataSave::Fields(JsonFields& fields)
{
    fields("adsRemove", adsRemove);
    fields("clearLevel", clearLevel);
    fields("bestScore", bestScore);
    fields("heart", heart);
    fields("lastHeartUsedTime", lastHeartUsedTime);
    fields("heartUnlimitedTime", heartUnlimitedTime);
    fields("gold", gold);
    fields("diruItemInventoryVersion", diruItemInventoryVersion);
    fields("diruItemFreezeTimer", diruItemFreezeTimer);
    fields("diruItemSplit", diruItemSplit);
    fields("diruItemFocusedFill", diruItemFocusedFill);
    fields("diruItemCleaner", diruItemCleaner);
    fields("diruItemTutorialCompletedMask", diruItemTutorialCompletedMask);
    fields("diruItemTutorialGrantedMask", diruItemTutorialGrantedMask);
    fields("diruGimmickTutorialCompletedMask", diruGimmickTutorialCompletedMask);
    fields("profileTutorialCompleted", profileTutorialCompleted);
    fields("starterBundleOwned", starterBundleOwned);
    fields("noAdsBundleOwned", noAdsBundleOwned);
    fields("halloweenPackOwned", halloweenPackOwned);
    fields("christmasPackOwned", christmasPackOwned);
    fields("blackFridayPackTier", blackFridayPackTier);
    fields("blackFridayFreeClaimed", blackFridayFreeClaimed);
    fields("seasonGiftSeasonKey", seasonGiftSeasonKey);
    fields("seasonGiftPurchases", seasonGiftPurchases);
    fields("seasonGiftClaimedMask", seasonGiftClaimedMask);
    fields("teamHeartBankCount", teamHeartBankCount);
    fields("messageBottlePurchasedAt", messageBottlePurchasedAt);
    fields("supplyDropPurchasedAt", supplyDropPurchasedAt);
    fields("processedStoreTransactionIds", processedStoreTransactionIds);
    fields("analyticsRetryLevel", analyticsRetryLevel);
    fields("analyticsRetryCount", analyticsRetryCount);
    fields("analyticsAttemptOpen", analyticsAttemptOpen);
    fields("analyticsRetryPending", analyticsRetryPending);
    fields("interruptedRunLevel", interruptedRunLevel);
    fields("interruptedRunVadiruVidiz", interruptedRunVadiruVidiz);
    fields("interruptedRunCoralGarden", interruptedRunCoralGarden);
    fields("interruptedRunOtterRace", interruptedRunOtterRace);
    fields("cachedProfileName", cachedProfileName);
    fields("selectedProfileAvatarId", selectedProfileAvatarId);
    fields("selectedProfileFrameId", selectedProfileFrameId);
    fields("grantedProfileItemIds", grantedProfileItemIds);
    fields("firstTryWins", firstTryWins);
    fields("currentWinStreak", currentWinStreak);
    fields("longestWinStreak", longestWinStreak);
    fields("firstTryBlockedLevel", firstTryBlockedLevel);
    // The features add their keys through the same object, so a feature's key must differ from the
    // ones listed here.
    features.Fields(fields);
    fields("guestId", guestId);
    fields("serverToken", serverToken);
    fields("serverUserId", serverUserId);
    fields("serverTimeOffset", serverTimeOffset);
}

InterruptedRunMarker PlayerDataSave::InterruptedRun() const
{
    // The marker's constructor throws for a negative level, so a stored -3 is read as 0 instead of
    // failing. The flags pass through unchanged, which means that a marker with level 0 need not
    // be empty.
    return {std::max(0, interruptedRunLevel), interruptedRunVadiruVidiz, interruptedRunCoralGarden,
            interruptedRunOtterRace};
}

// Overwrites all four fields, so passing InterruptedRunMarker::None() clears the stored run.
void PlayerDataSave::SetInterruptedRun(const InterruptedRunMarker& marker)
{
    interruptedRunLevel = marker.Level;
    interruptedRunVadiruVidiz = marker.VadiruVidiz;
    interruptedRunCoralGarden = marker.CoralGarden;
    interruptedRunOtterRace = marker.OtterRace;
}
} // namespace Pourwell
