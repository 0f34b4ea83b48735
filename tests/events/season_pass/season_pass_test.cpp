/*
 * Plays the season pass as a player would, by clearing levels, claiming tiers and buying the pass,
 * and checks the player data afterwards. The fixture brings the player to an unlocked pass; tests
 * then move the clock, restart the game or make saves fail. Purchases run through the store and a
 * test billing that answers as it is told, while claims and clears go straight to the pass's
 * runtime. Refresh brings the season up to date and returns the snapshot that the season checks
 * read.
 */
#include "app/feature/feature_registry.h"
#include "events/season_pass/season_pass_dev_actions.h"
#include "events/season_pass/season_pass_purchase.h"
#include "events/season_pass/season_pass_remote_config_adapter.h"
#include "server/session/online_play_runtime.h"
#include "server/time/server_time.h"
#include "store/store_hooks.h"
#include "support/services/store_test.h"

namespace Pourwell::SeasonPass
{
namespace
{
using Core::StageDifficulty;
using Runtime = SeasonPassRuntime;
using Store::StoreRuntime;

constexpr auto PassProduct = Store::IAPProductID::ktl_diru_pass;

class Pass : public StoreTest
{
protected:
    Pass()
    {
        // The game registers the pass's handler with its screens.
        FeatureRegistry::Register("SeasonPassPurchase").PurchaseHandler(SeasonPassPurchaseHandler());
        PlayerData::SetClearLevel(35);
        GoOnline();
    }

    ~Pass() override { FeatureRegistry::Unregister("SeasonPassPurchase"); }

    void GoOnline()
    {
        Server::OnlinePlayCoordinator(Server::OnlinePlayRuntime::Gate())
            .ValidateAsync(true, [](std::stop_token) -> Task<bool> { co_return true; }, {});
        Step();
        ASSERT_TRUE(Runtime::Refresh().IsUnlocked);
    }

    // The store connects last, so an order left over from before the restart is handled with the
    // pass already unlocked.
    void StartAgain()
    {
        Restart();
        GoOnline();
        Connect();
    }

    static void Clear(StageDifficulty difficulty)
    {
        const int before = PlayerData::ClearLevel();
        Runtime::RecordClear(before + 1, before, difficulty);
        PlayerData::SetClearLevel(before + 1);
    }
};

TEST_F(Pass, FirstClearsUnlockTiersThatPayOnce)
{
    for (const StageDifficulty difficulty :
         {StageDifficulty::VeryHard, StageDifficulty::Normal, StageDifficulty::Normal})
        Clear(difficulty);
    // Level 37 lies below the clear level of 38 that the three clears led to, so this is a replay
    // and adds no keys.
    Runtime::RecordClear(37, 38, StageDifficulty::Hard);
    const SeasonPassSnapshot pass = Runtime::Refresh();
    EXPECT_EQ(std::tie(pass.Level, pass.ProgressKeys, pass.RequiredKeys), std::tuple(4, 0, 3));
    // Refused in turn: a season that is not the current one, a tier above the level reached, and
    // the premium row without the pass bought.
    EXPECT_FALSE(Runtime::Service().TryClaim("2026-02", 4, false));
    EXPECT_FALSE(Runtime::Service().TryClaim("2026-03", 5, false));
    EXPECT_FALSE(Runtime::Service().TryClaim("2026-03", 4, true));

    const std::string before = PlayerJson();
    FailSaves();
    EXPECT_FALSE(Runtime::Service().TryClaim("2026-03", 4, false));
    EXPECT_TRUE(TakeError("[SeasonPass] Durable transaction failed"));
    EXPECT_EQ(PlayerJson(), before);
    FailSaves(false);

    EXPECT_TRUE(Runtime::Service().TryClaim("2026-03", 4, false));
    StartAgain();
    EXPECT_FALSE(Runtime::Service().TryClaim("2026-03", 4, false));
    // One payment of 200 on top of the 400 gold that the other tests count from too; the refused
    // and failed claims added nothing.
    EXPECT_EQ(PlayerData::Gold(), 600);
}

TEST_F(Pass, TheMonthsEndPaysWhatIsLeftAndAPremiumBank)
{
    Pay(PassProduct);
    EXPECT_EQ(PlayerData::Heart(), 8);
    EXPECT_TRUE(PlayerData::IsProfileItemGranted("avatar_07"));
    EXPECT_FALSE(StoreRuntime::Iap().CanPurchase(PassProduct));
    SeasonPassDevActions::AddKeys(5000);
    EXPECT_EQ(Runtime::Refresh().TotalKeys, 1150);

    SetNow({2026, 4, 1, 8});
    const SeasonPassSnapshot april = Runtime::Refresh();
    EXPECT_EQ(std::tie(april.SeasonId, april.TotalKeys, april.IsPremium), std::tuple("2026-04", 0, false));
    // Nothing was claimed in March, so all of it is settled: 10,650 gold in total, whose last 5000
    // equals the default BonusCap.
    EXPECT_EQ(april.SettlementReward.Gold, 1900 + 3750 + 5000);
    StartAgain();
    EXPECT_EQ(PlayerData::Gold(), 400 + april.SettlementReward.Gold);
}

TEST_F(Pass, APaymentThatOutlastsItsSeasonGoesToThatSeason)
{
    SeasonPassDevActions::SetLevel(4);
    StoreRuntime::Iap().Buy(PassProduct, Store::ShopLocation::SeasonPassPopup);
    billing->Answer(Store::BillingAnswer::Defer);
    StoreRuntime::Iap().RestorePurchases();
    Step(2);
    EXPECT_FALSE(StoreRuntime::Iap().CanPurchase(PassProduct));

    SetNow({2026, 4, 2});
    // The deferred order is settled once the store connects again, when April is already running.
    // Its premium reward of 500 joins the 200 of the free tier 4 in March's settlement, and April
    // stays without premium.
    StartAgain();
    EXPECT_EQ(PlayerData::Gold(), 400 + 200 + 500);
    EXPECT_FALSE(Runtime::Refresh().IsPremium);
    EXPECT_EQ(billing->UnconfirmedCount(), 0);
}

TEST_F(Pass, AnOrderInTheJournalOfAnOlderSaveIsNotPaidAgain)
{
    // Only the pass's own save data knows this id, not the store's list, so the router has to take
    // the pass's journal into account as well.
    PlayerData::Feature<SeasonPass::SeasonPassSaveData>().processedTransactionIds = {"GPA.3312-8841"};
    ASSERT_TRUE(Runtime::Service().TryPreparePurchase());
    EXPECT_TRUE(StoreRuntime::Rewards().IsTransactionProcessed("GPA.3312-8841"));
    EXPECT_EQ(StoreRuntime::Rewards().PurchaseFeatureProduct(PassProduct, "GPA.3312-8841"),
              Store::StoreRewardRouter::FeatureGrant::AlreadyGranted);
    EXPECT_FALSE(Runtime::Refresh().IsPremium);
    EXPECT_EQ(StoreRuntime::Rewards().PurchaseFeatureProduct(PassProduct, "GPA.3312-9000"),
              Store::StoreRewardRouter::FeatureGrant::Granted);
    EXPECT_TRUE(Runtime::Refresh().IsPremium);
    EXPECT_TRUE(PlayerData::IsStoreTransactionProcessed("GPA.3312-9000"));
}

TEST_F(Pass, AKillBeforePayingDoesNotBlockIt)
{
    ASSERT_TRUE(StoreRuntime::Iap().Buy(PassProduct, Store::ShopLocation::SeasonPassPopup));
    Restart();
    GoOnline();
    // The purchase prepared before the restart still stands, and it is released only after the
    // store has connected with no payment to show for it.
    EXPECT_FALSE(Runtime::Service().CanPreparePurchase());
    Connect();
    EXPECT_TRUE(StoreRuntime::Iap().CanPurchase(PassProduct));
}

TEST_F(Pass, APaymentThatTheShopStoppedWaitingForIsStillThePassesWhenAFetchSettlesFirst)
{
    ASSERT_TRUE(StoreRuntime::Iap().Buy(PassProduct, Store::ShopLocation::SeasonPassPopup));
    // The shop stops waiting here, but the billing has not answered yet. The restore then settles
    // without an order, which must not release the prepared purchase, as the payment still arrives
    // below.
    Store::StoreHooks::Get().loadingOverlayGaveUp.Raise();
    // The payment sheet is still open when the player restores purchases from the settings.
    StoreRuntime::Iap().RestorePurchases();
    Step(2);
    EXPECT_FALSE(Runtime::Service().CanPreparePurchase()) << "the payment may still come";

    billing->Answer(Store::BillingAnswer::Pay);
    Step(5);
    EXPECT_TRUE(Runtime::Refresh().IsPremium);
    EXPECT_EQ(billing->UnconfirmedCount(), 0);
}

TEST_F(Pass, AClearThatCouldNotBeSavedCountsForItsOwnMonth)
{
    FailSaves();
    Clear(StageDifficulty::VeryHard);
    TakeErrors();
    FailSaves(false);
    SetNow({2026, 5, 9});
    // The clear stayed queued with its season, so it settles one Split for March, though the clock
    // already stands in May.
    EXPECT_EQ(Runtime::Refresh().SettlementReward.Split, 1);
    EXPECT_EQ(Runtime::Refresh().TotalKeys, 0);
}

TEST_F(Pass, ASeasonWhoseTableIsLostOrBrokenTakesTheBuiltInOneAndKeepsItsKeys)
{
    const std::function<void(std::optional<SeasonPassConfig>&)> damages[]{
        [](auto& table) { table.reset(); },
        [](auto& table) { table->Tiers.pop_back(); },
    };
    Clear(StageDifficulty::Hard);
    // The second damage needs a table to shorten, which the Refresh of the first pass has put
    // back.
    for (const auto& damage : damages)
    {
        SeasonPassSaveData& record = PlayerData::Feature<SeasonPass::SeasonPassSaveData>();
        const int keys = record.current->totalKeys;
        damage(record.current->config);
        // A clear that was queued before the table was lost is counted with the new one.
        const int level = PlayerData::ClearLevel() + 1;
        record.pendingClears.push_back({level, 1, record.current->seasonId, Server::ServerTime::NowUnix()});
        PlayerData::SetClearLevel(level);

        EXPECT_EQ(Runtime::Refresh().TotalKeys, keys + 1);
        EXPECT_EQ(PlayerData::Feature<SeasonPass::SeasonPassSaveData>().current->config, Runtime::LoadBuiltInConfig());
    }
}

TEST_F(Pass, ARemoteTableMustBeWholeAndReachesTheNextSeason)
{
    using Adapter = SeasonPassRemoteConfigAdapter;
    const auto faultOf = [](const Json& value) {
        std::string error;
        Adapter::TryParse(value.Dump(), SeasonPassConfig::Default(), error);
        return error;
    };
    Json table = Adapter::ShapeOf(SeasonPassConfig::Default());
    table.Set("BonusCap", 777);
    EXPECT_TRUE(Adapter::TryApply(table.Dump()));
    // The running season keeps the table it began with, so the new cap of 777 shows only after the
    // turn to April.
    EXPECT_EQ(Runtime::Refresh().BonusCap, 5000);
    SetNow({2026, 4, 2});
    EXPECT_EQ(Runtime::Refresh().BonusCap, 777);

    table.Set("ResetHourUtc", 0);
    EXPECT_EQ(faultOf(table), "Season Pass remote payload failed validation: Invalid season limits.");
    // ResetHourUtc is still 0 here, yet the missing tier is what gets reported, so the shape is
    // judged before the limits. The default table has 31 tiers and this one is left with 30.
    table.Find("Tiers")->Items().pop_back();
    EXPECT_EQ(faultOf(table), "Season Pass remote payload is missing: $.Tiers[31 entries]");
}
} // namespace
} // namespace Pourwell::SeasonPass
