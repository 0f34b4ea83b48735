/*
 * Runs the daily reward and daily delivery services against a clock the tests move, a wallet they
 * read back and saves they can make fail. The services take the clear level as an argument and
 * keep what was claimed in the player's data, so a test typically claims, restarts or advances the
 * clock, and claims again. A delivery has to be synced once before it can be claimed. An ad grant
 * takes two calls, begin and complete, tied together by one request.
 */
#include "app/player/player_data.h"
#include "base/numbers.h"
#include "engine/system/resources.h"
#include "events/daily/daily_delivery_runtime.h"
#include "events/daily/daily_reward_runtime.h"
#include "platform/ads/policy/ads_policy.h"
#include "support/services/services_test.h"

namespace Pourwell::Daily
{
namespace
{
// The daily reward is open at this clear level and still locked one below it, at 10.
constexpr int Unlocked = 11;
// 08:00 UTC is midnight in Etc/GMT+8, a zone eight hours behind UTC despite the plus in its name.
const DateTime Midnight(2026, 3, 3, 8);

struct DailyServicesTest : ServicesTest
{
    static DailyRewardService& Rewards() { return DailyRewardRuntime::Service(); }
    static DailyDeliveryService& Delivery() { return DailyDeliveryRuntime::Service(); }
    static std::int64_t UnlimitedMinutesLeft() { return (PlayerData::HeartUnlimitedTime() - Now()) / SecondsPerMinute; }
    // A refused claim falls back to a default reward, which the tests read as day 0.
    static int ClaimDay() { return Delivery().TryClaim(Unlocked).value_or(DailyDeliveryDayReward()).Day; }
};

TEST_F(DailyServicesTest, DaysChangeAtTheZonesMidnight)
{
    const DailyDeliveryCalendar pacific("Etc/GMT+8");
    EXPECT_EQ(pacific.GetDayIndex(28799), -1);
    EXPECT_EQ(pacific.GetDayIndex(28800), 0);
    EXPECT_EQ(pacific.GetNextMidnightUnix(28800), 28800 + SecondsPerDay);

    // 05:00 UTC is midnight in New York on the day its clocks go forward, so the next midnight is
    // only 23 hours, or 82800 seconds, away.
    const std::int64_t shortDay = DateTime(2026, 3, 8, 5).Unix();
    EXPECT_EQ(DailyDeliveryCalendar("America/New_York").GetNextMidnightUnix(shortDay), shortDay + 82800);
}

TEST_F(DailyServicesTest, EachDailyGrantIsPaidOnceADayAcrossKills)
{
    EXPECT_FALSE(Rewards().Sync(Unlocked - 1).IsUnlocked);
    // Round 0 takes the free grant and the first ad, rounds 1 to 3 the other three ads; rounds 4
    // and 5 find nothing left, although a restart came before each.
    for (int round = 0; round < 6; ++round)
    {
        EXPECT_EQ(Rewards().TryClaimFree(Unlocked).has_value(), round == 0);
        const DailyRewardAdRequestPtr request = Rewards().TryBeginAd(Unlocked);
        EXPECT_FALSE(Rewards().TryBeginAd(Unlocked));
        EXPECT_EQ(Rewards().CompleteAd(request).has_value(), round < 4);
        EXPECT_FALSE(Rewards().CompleteAd(request));
        Restart();
    }
    EXPECT_EQ(PlayerData::Gold(), 400 + 350);
    EXPECT_EQ(UnlimitedMinutesLeft(), 30);
    EXPECT_EQ(Rewards().Sync(Unlocked).NextResetUnix, Midnight.Unix());

    SetNow(Midnight);
    EXPECT_TRUE(Rewards().Sync(Unlocked).CanClaimFree);
    // One second back lies in the day already used up, whose grants must not open again.
    Advance(-1);
    EXPECT_FALSE(Rewards().Sync(Unlocked).HasUnclaimed());
}

TEST_F(DailyServicesTest, AnAdIsPaidPastMidnightButNotPastAResetOrToAnotherAccount)
{
    SetNow(Midnight.AddSeconds(-10));
    DailyRewardAdRequestPtr request = Rewards().TryBeginAd(Unlocked);
    EXPECT_FALSE(Rewards().TryClaimFree(Unlocked));
    Advance(20);
    EXPECT_EQ(Rewards().CompleteAd(request), (DailyRewardGrant{.Gold = 50}));
    // The late ad was paid for the day it began in, so the new day still starts at its first ad.
    EXPECT_EQ(Rewards().Sync(Unlocked).NextAdIndex, 0);

    request = Rewards().TryBeginAd(Unlocked);
    DailyRewardRuntime::ResetForDataReset();
    EXPECT_FALSE(Rewards().CompleteAd(request));

    std::string account = "ann";
    // The service asks the lambda for the account, so it sees the change to bob between begin and
    // complete.
    DailyRewardService service(Rewards().Config(), [&] { return account; }, [] { return true; });
    request = service.TryBeginAd(Unlocked);
    account = "bob";
    EXPECT_FALSE(service.CompleteAd(request));
    EXPECT_EQ(PlayerData::Gold(), 450);
}

TEST_F(DailyServicesTest, ThePopupOpensByItselfOnceAndOnlyWhereThePolicyAllows)
{
    DailyRewardSession& session = DailyRewardRuntime::Session();
    // A refusal by the callback does not use up the single opening: the same session still opens
    // below.
    EXPECT_FALSE(session.TryAutoOpen(Rewards().Sync(Unlocked), false, [] { return false; }));
    Rewards().TryClaimFree(Unlocked);
    EXPECT_FALSE(session.TryAutoOpen(Rewards().Sync(Unlocked), false, [] { return true; }));
    EXPECT_TRUE(session.TryAutoOpen(Rewards().Sync(Unlocked), true, [] { return true; }));
    EXPECT_FALSE(session.TryAutoOpen(Rewards().Sync(Unlocked), true, [] { return true; }));

    using namespace Platform;
    AdsPolicyStore::SetDevOverride(NodeSource(AdsPolicyNode{.RewardDailyEnabled = false}, "test"));
    EXPECT_FALSE(Rewards().Sync(Unlocked).IsUnlocked);
}

TEST_F(DailyServicesTest, TheCalendarRunsAWeekAndStartsAgainAfterItOrAMissedDay)
{
    EXPECT_EQ(ClaimDay(), 0) << "Only a sync unlocks it.";
    Delivery().Sync(Unlocked);
    for (const int day : {1, 2, 3, 4, 5, 6, 7, 1, 2})
    {
        EXPECT_EQ(ClaimDay(), day);
        Restart();
        EXPECT_EQ(ClaimDay(), 0);
        Advance(SecondsPerDay);
    }
    EXPECT_EQ(PlayerData::Gold(), 500);
    EXPECT_EQ(Wallet().ItemCounts, (std::array{2, 2, 2, 0}));

    EXPECT_EQ(Delivery().Sync(Unlocked).TodayDay, 3);
    // Day 3 is passed over unclaimed, which breaks the run and brings day 1 back.
    DailyDeliveryRuntime::CreateDevActions().AdvanceOneDay();
    EXPECT_EQ(Delivery().Sync(Unlocked).TodayDay, 1);
}

TEST_F(DailyServicesTest, AFailedSaveOrAnOverflowChangesNothing)
{
    DailyDeliveryConfig config = Delivery().Config();
    config.Days[4].Items = {{Core::DiruItemType::Vacuum, 2}};
    const DailyDeliveryService delivery(config);
    DailyDeliveryDevActions(delivery).StartAtDay(5);
    Rewards().Sync(Unlocked);
    // The first pass has room for the gold but no working save. The second can save, but only 10
    // gold fits below MaxInt and the ad pays 50. Both end in the same durable save error.
    for (const bool overflows : {false, true})
    {
        PlayerData::SetGold(overflows ? MaxInt - 10 : 400);
        const std::string before = PlayerJson();
        FailSaves(!overflows);
        EXPECT_FALSE(delivery.TryClaim(Unlocked));
        EXPECT_FALSE(Rewards().CompleteAd(Rewards().TryBeginAd(Unlocked)));
        EXPECT_EQ(PlayerJson(), before);
        EXPECT_TRUE(TakeError("[DailyDelivery] Durable save failed: "));
        EXPECT_TRUE(TakeError("[DailyReward] Durable save failed: "));
    }
}

TEST_F(DailyServicesTest, InvalidSettingsAreRefused)
{
    Resources::Override(DailyRewardConfig::ResourcePath, R"({"timeZoneId":"Etc/GMT+8","adRewards":[{"gold":1}]})");
    EXPECT_THROW(Rewards(), InvalidOperationError);

    DailyDeliveryConfig config = Delivery().Config();
    config.Days[0].UnlimitedHeartMinutes = -1;
    config.Days[1].Items[0].Count = 0;
    // Indexes 0 and 1 are reported as days 1 and 2, and checking goes on after the first error. A
    // negative amount does not count as a grant, so day 1 gets two messages.
    EXPECT_EQ(config.Validate(), (std::vector<std::string>{"Day 1 has a negative amount.", "Day 1 grants nothing.",
                                                           "Day 2 has an invalid item grant."}));
}
} // namespace
} // namespace Pourwell::Daily
