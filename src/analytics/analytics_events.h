/*
 * Declares the game's event calls, grouped by subject, and the outlet they leave through. A writer
 * checks its arguments while it builds the properties, then Track gives the finished event to the
 * outlet. SetOutlet has to run before the first event that must arrive, since earlier ones are not
 * queued. Text parameters are views, so the caller's string must live until the call returns.
 */
#pragma once

#include "analytics/analytics_payloads.h"
#include "analytics/analytics_sink.h"

#include <functional>
#include <string_view>

/// The one writer of the game's own analytics events. Names, order and texts of the properties are a wire format.
/// A bad argument throws before anything is sent, so callers wrap each call in Guarded.
namespace Pourwell::Analytics::AnalyticsEvents
{
using Outlet = std::function<void(AnalyticsNetwork, const std::string& eventName, const AnalyticsProperties&)>;
using Text = std::string_view;

inline constexpr int StageLoadFailMessageLength = 200;

/// Where events leave: the hub in the game, a recorder in tests. Until one is set, events go nowhere.
void SetOutlet(Outlet outlet);
// Checks nothing itself: a caller that comes here directly, as AdAttemptEnded does, answers for
// its own properties.
void Track(const std::string& eventName, const AnalyticsProperties& properties);

// Stages
void StageStart(const StageStartPayload& payload);
void StageFail(const StageFailPayload& payload);
void StageEnd(const StageEndPayload& payload);
void StageLoadFail(int level, int playedLevel, Text reason, Text message);
void ItemUsed(int level, AnalyticsItemId item);
void ItemBlocked(int level, AnalyticsItemId item, ItemBlockReason reason);

// Economy, ads and payments
void HeartEmpty(int level);
// The attempt ID must be given for GoldSink::Continue and left out for every other sink. Both
// amounts may be 0 but not negative.
void GoldSpent(int level, GoldSink sink, int amount, int balanceAfter, std::optional<std::int64_t> stageAttemptId = {});
// Needs a level of at least 1, unlike RewardedAdCompleted, which can take 0.
void RewardedAdFailed(int level, RewardedAdPlacement placement, RewardedAdFailureReason reason);
// A stageAttemptId of 0 stands for no attempt and lets level be 0 as well; item goes with the Item
// placement alone.
void RewardedAdCompleted(RewardedAdPlacement placement, int rewardCoinAmount, int rewardHeartAmount, int level,
                         std::int64_t stageAttemptId, Text policySource, std::optional<AnalyticsItemId> item = {});
void AdAttemptEnded(const AnalyticsProperties& properties);
// A blank order ID, product ID, currency or product name throws, and so does a negative revenue.
void PaymentSucceeded(const IapPaymentPayload& payload);
// Both texts of the payload must be non-blank.
void PaymentFailed(const IapPaymentFailurePayload& payload);

// The app and the player
void LoadingCompleted();
// The lowest level accepted is 1.
void HomeViewed(int userLevel);
// tryIndex counts from 1 and secSinceLaunch from 0. The source, trigger and reason must be
// non-blank whether or not a campaign was found.
void CampaignResolve(bool found, Text source, int tryIndex, int secSinceLaunch, Text trigger, Text reason);
// Throws if either text is blank.
void ProfileItemEquipped(Text kind, Text itemId);

// The store and the offers
void StoreOpened(int level, StoreEntryPoint entryPoint);
void ProductClicked(int level, Text productId, StoreSectionId section);
void HalloweenPackPopup(int level, Text trigger, Text action);
void ChristmasPackPopup(int level, Text trigger, Text action);
void StarterPopup(int level, Text trigger, Text action, Text productId);
void BottlePopup(int level, Text trigger, Text action, Text window);
void SupplyDropOffer(int level, Text trigger, Text action, int tier);
void SupplyDropOfferBuy(int level, int tier, Text round, int hoursInRound);
void SupplyDropOfferFallback(int level, Text shownId, Text boughtId);
void SeasonPack(int level, Text season, Text place, Text trigger, Text action, int slotTier);
void NoAdsPopup(int level, NoAdsPopupTrigger trigger, NoAdsPopupAction action, Text productId = {});
void DailyRewardPopup(int level, Text trigger, Text action, int adSlot = 0);
void DailyDeliveryPopup(int level, Text trigger, Text action, int day);
void LadderOfferBuy(int cell, int priceCents, int ladder);

// FreeCash
void FreeCashPopup(int level, FreeCashEntryTrigger trigger, FreeCashPopupAction action,
                   const FreeCashPopupDetails& details = {});
// A pendingCount of 0 is accepted, a negative one throws.
void FreeCashEarnGrant(bool isDuplicate, int pendingCount);
void FreeCashLinked(int level);
void FreeCashLinkOpened();

// Live events. A cycle id is the cycle's date as yyyyMMdd.
void VadiruVidizStart(Text cycleId, int attempt, bool doubleJoin, StreakCompetitionEntryPoint entryPoint);
void VadiruVidizStepReached(Text cycleId, int step, int level, int survivors);
void VadiruVidizStreakBreak(Text cycleId, int step, int level);
// totalPlays may be 0, but survivors and totalAttempts must be at least 1.
void VadiruVidizWin(Text cycleId, int survivors, int totalPlays, int totalAttempts);
// A claim of 0 gold throws, as does one with 0 survivors.
void VadiruVidizRewardClaim(Text cycleId, int gold, int survivors);
void DedOzavaRoundStart(Text cycleId, int round, Text priorResult, double roundMultiplier, double userPace,
                        int targetFish, int requiredStages);
void DedOzavaRoundEnd(Text cycleId, int round, bool win, int userFish, int botFish, int targetFish, int elapsedSec,
                      int stagesCleared, int stagesFailed);
// totalWins may be 0 but not negative; maxRoundReached is sent unchecked.
void DedOzavaCycleComplete(Text cycleId, int totalWins, int maxRoundReached, bool completed);
// milestone must be at least 1; rewardAmount is sent unchecked.
void DedOzavaRewardClaim(Text cycleId, int milestone, int rewardAmount);

// The season pass
void PassView(Text entry, bool isPremium, int tier);
void PassPurchasePopup(Text entry, Text action, int tier);
void PassKeyEarn(Text seasonId, int keys, int totalKeys, int level, Text difficulty, Text source);
void PassClaim(Text seasonId, int tier, Text track, Text rewards);
void PassSettle(Text seasonId, int finalTier, int bonusCoins, int unclaimed);

// Teams
void TeamOpened();
void TeamJoined(Text teamId, Text method, int memberCount, bool isPublic);
void TeamJoinFailed(Text method, Text reason);
void TeamApplied(Text teamId, Text action);
void TeamLeft(Text teamId, Text reason, Text role, int memberCount);
void TeamManaged(Text teamId, Text action, Text role);
void TeamHeartSent(Text teamId, Text mode, int count, int gold, int sentToday);
void TeamHeartClaimed(int count, int senders, int droppedFull, int bankAfter);
void TeamHeartUsed(Text mode, int count, int bankAfter);
} // namespace Pourwell::Analytics::AnalyticsEvents
