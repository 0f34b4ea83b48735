/*
 * Checks how hearts, gold, items, continues and profile data change, and which of those changes
 * outlive a restart. The cases set the stored state through PlayerData, call one of the economy
 * classes, and read the result back. Time moves through Advance or through a stored time set
 * relative to Now(). Restart stands in for a kill, so what a case expects after it must already
 * have been written by the call before it.
 */
#include "app/economy/game_continue_handler.h"
#include "app/economy/gold_wallet.h"
#include "app/economy/heart_refill.h"
#include "app/economy/heart_system.h"
#include "app/economy/item_shop.h"
#include "app/economy/level_economy.h"
#include "app/save/save_controller.h"
#include "base/numbers.h"
#include "engine/system/preferences.h"
#include "events/season_pass/season_pass_save_data.h"
#include "support/services/services_test.h"

namespace Pourwell
{
namespace
{
using Core::DiruItemType;
using EconomyTest = ServicesTest;

// Reading the countdown also pays out the hearts that are due, so the string must be read before
// the heart count.
TEST_F(EconomyTest, HeartsRefillFromTheStoredTime)
{
    struct Case
    {
        int secondsAgo;
        int hearts;
        const char* countdown;
    };
    // A heart takes 1800 seconds. After 2000 seconds one heart is paid and 200 seconds carry over,
    // which leaves 1600, or 26:40. After 3700 seconds two are paid and the bar is full. A stored
    // time 60 seconds in the future pays nothing and lengthens the wait to 1860 seconds, or 31:00.
    for (const Case& row :
         {Case{2000, 4, "26:40"}, Case{1799, 3, "00:01"}, Case{3700, 5, "Max"}, Case{-60, 3, "31:00"}})
    {
        PlayerData::SetHeart(3);
        PlayerData::SetLastHeartUsedTime(Now() - row.secondsAgo);
        EXPECT_EQ(HeartSystem::GetTimeNextHeartString(), row.countdown);
        EXPECT_EQ(PlayerData::Heart(), row.hearts);
    }
}

TEST_F(EconomyTest, AHeartIsSpentEvenWithAStaleRefillTimeAndAListeningCounter)
{
    // The old time is worth five refills. If it were still in place when the heart count changes,
    // the listener below would read the countdown, trigger a refill and undo the spending at once.
    PlayerData::SetLastHeartUsedTime(Now() - 9000);
    PlayerDataEvent::HeartValueChange.Add([] { HeartSystem::GetTimeNextHeartString(); });
    EXPECT_TRUE(HeartSystem::UseHeart());
    EXPECT_EQ(PlayerData::Heart(), 4);
    EXPECT_EQ(HeartSystem::GetTimeNextHeartString(), "30:00");

    PlayerData::SetHeart(0);
    EXPECT_FALSE(HeartSystem::UseHeart());
}

TEST_F(EconomyTest, UnlimitedHeartsAddUpAndRunOut)
{
    // The minutes add up: 80 and 10 make 5400 seconds, shown as whole hours. While they last,
    // UseHeart succeeds without lowering the count. With 425 seconds left the text turns to
    // minutes and seconds, and at zero it shows the ordinary full bar.
    HeartSystem::AddHeartUnlimitedTime(80);
    HeartSystem::AddHeartUnlimitedTime(10);
    EXPECT_TRUE(HeartSystem::UseHeart());
    EXPECT_EQ(PlayerData::Heart(), 5);
    EXPECT_EQ(HeartSystem::GetTimeNextHeartString(), "1HR");
    Advance(5400 - 425);
    EXPECT_EQ(HeartSystem::GetTimeNextHeartString(), "07:05");
    Advance(425);
    EXPECT_EQ(HeartSystem::GetTimeNextHeartString(), "Max");
}

TEST_F(EconomyTest, GivenHeartsAndUnlimitedMinutesAreSavedWithTheGrant)
{
    PlayerData::SetHeart(5);
    // No save is requested here, so the values after the restart show that each grant writes
    // itself.
    ASSERT_TRUE(HeartRefill::GrantHearts(2));
    ASSERT_TRUE(HeartRefill::GrantUnlimitedMinutes(30));
    Restart();
    EXPECT_EQ(PlayerData::Heart(), 7) << "Given hearts may pass the maximum.";
    EXPECT_EQ(HeartSystem::GetTimeNextHeartString(), "30:00");
}

TEST_F(EconomyTest, APremiumPassRaisesTheCapUntilItEnds)
{
    auto& season = PlayerData::Feature<SeasonPass::SeasonPassSaveData>().current.emplace();
    season.endUnix = Now() + 100;
    season.premium = true;
    // The sixth heart is still below the premium cap of 8, so a countdown runs. Once the pass ends
    // the cap is lower, and the six hearts count as full without being cut down.
    HeartSystem::AddHeart();
    EXPECT_EQ(PlayerData::MaxHeart(), 8);
    EXPECT_EQ(HeartSystem::GetTimeNextHeartString(), "30:00");
    Advance(100);
    EXPECT_EQ(HeartSystem::GetTimeNextHeartString(), "Max");
    EXPECT_EQ(PlayerData::Heart(), 6);
}

TEST_F(EconomyTest, AClearGivesBackTheStartsHeartAboveTheCapToo)
{
    struct Case
    {
        const char* what;
        int hearts;
        bool premiumEndsInTheRun;
        int runSeconds;
        int heartsAfter;
    };
    // The refund restores what the player had at the start, not what the cap allows at the end.
    // The premium bar goes 8, 7 and back to 8 although the pass ends after 30 seconds. The full
    // bar goes 5, 4, and is back at 5 through the refill within 1900 seconds, so the refund must
    // not make it 6.
    for (const Case& row :
         {Case{"given hearts above the cap", 7, false, 60, 7},
          Case{"a full premium bar whose pass ends", 8, true, 60, 8},
          Case{"a full bar that refills in the run", 5, false, 1900, 5}, Case{"a bar below the cap", 3, false, 60, 3}})
    {
        auto& season = PlayerData::Feature<SeasonPass::SeasonPassSaveData>().current.emplace();
        season.endUnix = Now() + (row.premiumEndsInTheRun ? 30 : 100000);
        season.premium = row.hearts == 8;
        PlayerData::SetHeart(row.hearts);
        // The row below the cap gets a fresh time, as an old one would refill hearts during the
        // run and hide whether the refund worked.
        PlayerData::SetLastHeartUsedTime(row.hearts == 3 ? Now() : 0);
        ASSERT_TRUE(HeartSystem::UseHeart()) << row.what;
        Advance(row.runSeconds);
        LevelEconomy::OnLevelFinished(20, true, 21, true, true);
        Restart();
        EXPECT_EQ(PlayerData::Heart(), row.heartsAfter) << row.what;
    }
}

TEST_F(EconomyTest, AnOlderSavesPassJournalMakesAPayingUser)
{
    EXPECT_FALSE(PlayerData::IsPayingUser());
    // A transaction id in the pass's own record is enough; the general store ledger stays
    // untouched here.
    PlayerData::Feature<SeasonPass::SeasonPassSaveData>().processedTransactionIds = {"GPA.3312-8841"};
    EXPECT_TRUE(PlayerData::IsPayingUser());
}

TEST_F(EconomyTest, TheWalletRefusesOverflowAndReportsOnlyRealIncome)
{
    std::vector<int> reported;
    GoldWallet::EarnReported.Add([&](int amount) { reported.push_back(amount); });
    // Neither the negative amount nor the overflowing one changes the gold or reaches the
    // listener. Only the 80 for the clear does, taking the gold from 400 to 480.
    GoldWallet::Earn(-5);
    EXPECT_THROW(GoldWallet::Earn(MaxInt), OverflowError);
    LevelEconomy::GrantClearGold(true);
    EXPECT_EQ(PlayerData::Gold(), 480);
    EXPECT_EQ(reported, std::vector{80});
}

TEST_F(EconomyTest, ItemsAndContinuesHaveTheirPrices)
{
    // One gold short is refused, and the exact price is accepted and leaves zero.
    PlayerData::SetGold(1299);
    EXPECT_FALSE(ItemShop::TryBuy(DiruItemType::FocusedFill));
    EXPECT_FALSE(ItemShop::TryBuy(DiruItemType::None));
    PlayerData::SetGold(1300);
    EXPECT_TRUE(ItemShop::TryBuy(DiruItemType::FocusedFill));
    EXPECT_EQ(PlayerData::Gold(), 0);
    EXPECT_EQ(PlayerData::DiruItemFocusedFill(), 2);

    GameContinueHandler::UnmarkContinued();
    // The price rises by 1000 with each marked continue and stays at 4900 from the fifth on, which
    // is why the last value is listed twice.
    for (const int price : {900, 1900, 2900, 3900, 4900, 4900})
    {
        EXPECT_EQ(GameContinueHandler::ContinueCurrency(), price);
        GameContinueHandler::MarkContinued();
    }
}

TEST_F(EconomyTest, AnItemPackAnAdPaidForOutlivesAKill)
{
    const int owned = ItemShop::GetOwnedCount(DiruItemType::Split);
    EXPECT_FALSE(ItemShop::GrantByAd(DiruItemType::None));
    ASSERT_TRUE(ItemShop::GrantByAd(DiruItemType::Split));
    Restart();
    EXPECT_EQ(ItemShop::GetOwnedCount(DiruItemType::Split), owned + ItemShop::SplitAmount);
}

TEST_F(EconomyTest, AClearRefundsTheHeartAndNeverLowersTheClearLevel)
{
    HeartSystem::UseHeart();
    // A failed level gives no heart back.
    LevelEconomy::OnLevelFinished(15, false, 16, true, true);
    EXPECT_EQ(PlayerData::Heart(), 4);
    LevelEconomy::OnLevelFinished(15, true, 16, true, true);
    // Clearing an older level keeps the clear level at 15 but still moves the stored level to 13.
    // The call after it, with a false last argument, changes neither of them.
    LevelEconomy::OnLevelFinished(12, true, 13, false, true);
    LevelEconomy::OnLevelFinished(99, true, 100, false, false);
    Restart();
    EXPECT_EQ(PlayerData::Heart(), 5);
    EXPECT_EQ(PlayerData::ClearLevel(), 15);
    EXPECT_EQ(Preferences::GetInt("Pourwell.Level"), 13);
}

TEST_F(EconomyTest, AClearsGoldIsPaidOnceWhetherClaimedOrKilledBeforeTheClaim)
{
    const int start = PlayerData::Gold();
    // A start of the game pays whatever the save still owes, so running this twice in a row must
    // pay once.
    const auto restart = [this] {
        Restart();
        LevelEconomy::PayOwedClearGold();
    };
    LevelEconomy::OnLevelFinished(3, true, 4, false, true);
    restart();
    EXPECT_EQ(PlayerData::Gold(), start + LevelEconomy::GoldPerClear) << "Killed before the claim.";
    restart();
    EXPECT_EQ(PlayerData::Gold(), start + LevelEconomy::GoldPerClear);

    LevelEconomy::OnLevelFinished(4, true, 5, false, true);
    // Claiming settles the debt in the save as well; otherwise the restart would add GoldPerClear
    // on top of the rewarded amount.
    LevelEconomy::GrantClearGold(true);
    restart();
    EXPECT_EQ(PlayerData::Gold(), start + LevelEconomy::GoldPerClear + LevelEconomy::GoldPerClearRewarded);

    LevelEconomy::GrantClearGold(false);
    restart();
    EXPECT_EQ(PlayerData::Gold(), start + 2 * LevelEconomy::GoldPerClear + LevelEconomy::GoldPerClearRewarded)
        << "A claim without a clear, as a test stage's, pays only itself.";

    // The stage's recorder saves a new clear level before the economy hears of the clear.
    LevelEconomy::RaiseClearLevel(6);
    SaveController::Save(true);
    restart();
    EXPECT_EQ(PlayerData::Gold(), start + 3 * LevelEconomy::GoldPerClear + LevelEconomy::GoldPerClearRewarded);
}

TEST_F(EconomyTest, AClearsGoldThatWouldPassTheLimitIsRefusedWithoutStoppingTheClaimOrTheStart)
{
    // Only 10 more gold fits, less than a clear pays, so the payment is refused whole rather than
    // cut to fit.
    const int nearlyFull = MaxInt - 10;
    PlayerData::SetGold(nearlyFull);
    LevelEconomy::OnLevelFinished(3, true, 4, false, true);
    Restart();
    EXPECT_NO_THROW(LevelEconomy::PayOwedClearGold()) << "Killed before the claim.";
    EXPECT_EQ(PlayerData::Gold(), nearlyFull);
    EXPECT_TRUE(TakeError("[LevelEconomy]"));

    LevelEconomy::OnLevelFinished(4, true, 5, false, true);
    EXPECT_NO_THROW(LevelEconomy::GrantClearGold(true));
    EXPECT_TRUE(TakeError("[LevelEconomy]"));
    Restart();
    // Were the refused gold still owed, each start would try and fail again.
    LevelEconomy::PayOwedClearGold();
    EXPECT_EQ(PlayerData::Gold(), nearlyFull) << "A refused clear's gold is not owed again.";
}

TEST_F(EconomyTest, ProfileWritesAndTheLedgerActOnlyOnRealChanges)
{
    int changes = 0;
    PlayerDataEvent::ProfileValueChange.Add([&] { ++changes; });
    PlayerData::SetCachedProfileName("A");
    // The repeated name and the repeated item raise no event, and the blank item id throws, so two
    // changes are counted.
    PlayerData::SetCachedProfileName("A");
    EXPECT_TRUE(PlayerData::GrantProfileItem("frame"));
    EXPECT_FALSE(PlayerData::GrantProfileItem("frame"));
    EXPECT_THROW(PlayerData::GrantProfileItem(" "), ArgumentError);
    EXPECT_EQ(changes, 2);

    EXPECT_FALSE(PlayerData::SetProfileStats(-3, 0, 0, 0));
    EXPECT_TRUE(PlayerData::SetProfileStats(1, 2, 3, 4));
    EXPECT_EQ(PlayerData::LongestWinStreak(), 3);

    PlayerData::MarkStoreTransactionProcessed("t1");
    // Marking the same id twice keeps one entry, so a single removal is enough to end the paying
    // status.
    PlayerData::MarkStoreTransactionProcessed("t1");
    EXPECT_TRUE(PlayerData::IsPayingUser());
    PlayerData::RemoveStoreTransactionProcessed("t1");
    EXPECT_FALSE(PlayerData::IsPayingUser());
}
} // namespace
} // namespace Pourwell
