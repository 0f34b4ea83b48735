#pragma once

#include "app/save/save_object.h"
#include "events/achievements/achievement_save_data.h"
#include "events/achievements/game_stats_save_data.h"
#include "events/arena/arena_save_data.h"
#include "events/big_catch/ded_ozava_save_data.h"
#include "events/coral_garden/coral_garden_save_data.h"
#include "events/daily/daily_delivery_save_data.h"
#include "events/daily/daily_reward_save_data.h"
#include "events/endless_treasure/endless_treasure_save_data.h"
#include "events/firework_fever/ruruzuza_zirur_save_data.h"
#include "events/leaderboard/leaderboard_save_data.h"
#include "events/otter_race/otter_race_save_data.h"
#include "events/season_pass/season_pass_save_data.h"
#include "events/streak_competition/streak_competition_save_data.h"
#include "freecash/free_cash_save_data.h"
#include "store/play_reward_save_data.h"

namespace Pourwell
{
/// Everything that the game keeps about the player; the defaults are a new player. Go through PlayerData unless you
/// need the record as a whole: this header brings in the record of every feature.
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
    StreakCompetition::StreakCompetitionSaveData streakCompetition;
    CoralGarden::CoralGardenSaveData coralGarden;
    EndlessTreasure::EndlessTreasureSaveData endlessTreasure;
    OtterRace::OtterRaceSaveData otterRace;
    DedOzava::DedOzavaSaveData dedOzava;
    RuruzuzaZirur::RuruzuzaZirurSaveData ruruzuzaZirur;
    Leaderboard::LeaderboardSaveData leaderboard;
    Arena::ArenaSaveData arena;
    Daily::DailyDeliverySaveData dailyDelivery;
    Daily::DailyRewardSaveData dailyReward;
    FreeCash::FreeCashSaveData freeCash;
    SeasonPass::SeasonPassSaveData seasonPass;
    Store::PlayRewardSaveData playReward;
    Achievements::AchievementSaveData achievement;
    Achievements::GameStatsSaveData gameStats;
    std::string guestId;
    std::string serverToken;
    std::string serverUserId;
    std::int64_t serverTimeOffset = 0;

    void Fields(JsonFields& fields);
};
} // namespace Pourwell
