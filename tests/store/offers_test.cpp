/*
 * Runs the store's offers against a test clock and wallet: which offer is visible, when it opens
 * by itself, and what a payment or gift adds. The tests move the time with SetNow and Advance, buy
 * with Pay, and then read the runtime's status and PlayerData. Offers affect one another, as Black
 * Friday hides the supply drop, so the order of steps within a test matters. Other tests feed
 * faulty catalogs and season settings and check the reason given.
 */
#include "base/format.h"
#include "store/offers/black_friday_runtime.h"
#include "store/offers/christmas.h"
#include "store/offers/halloween_pack.h"
#include "store/offers/iap_tier_lock.h"
#include "store/offers/message_bottle.h"
#include "store/offers/permanent_offers.h"
#include "store/offers/season_gift_remote_config.h"
#include "store/offers/season_gift_runtime.h"
#include "store/offers/supply_drop.h"
#include "store/reward_display.h"
#include "support/services/store_test.h"

namespace Pourwell::Store
{
namespace
{
using enum IAPProductID;
using ::testing::HasSubstr;

class Offers : public StoreTest
{
protected:
    Offers() { PlayerData::SetClearLevel(60); }

    // Builds season settings with one-day windows laid end to end from StartTime. With 3 windows,
    // each ends at the moment the next begins. With 0 the list is empty, which
    // BadSeasonsAreRefusedWithAReason uses.
    static std::string Season(std::string_view id, int windows)
    {
        Json list = Json::Array();
        for (int day = 0; day < windows; ++day)
            list.Append(Json::Array({StartTime().AddDays(day).ToIso(), StartTime().AddDays(day + 1).ToIso()}));
        return Json::Object({{"season", id}, {"windows", list}}).Dump();
    }
};

TEST_F(Offers, TheShippedSettingsAreValid)
{
    SupplyDropRuntime::Config()->Validate();
    MessageBottleRuntime::Config()->Validate();
    HalloweenPackRuntime::Config()->Validate();
    ChristmasRuntime::Config()->Validate();
    BlackFridayRuntime::Config()->Validate();
    SeasonGiftRuntime::Config()->Validate();
    EXPECT_EQ(StoreRuntime::Catalog().LobbyProducts().front().ProductId, ktl_starter_bundle);
}

TEST_F(Offers, ACatalogThatCouldPayWronglyIsRefused)
{
    // Each entry joins a valid one that has display order 0. The first case sets order 1 so that
    // only the id clashes. The last four share order 0 too, yet their own message must be the one
    // reported.
    const std::pair<StoreProductEntry, const char*> cases[] = {
        {{.ProductId = ktl_no_ads, .DisplayOrder = 1}, "Duplicate store product ID: ktl_no_ads."},
        {{.ProductId = ktl_1000_coins}, "Duplicate display order 0 in Starter."},
        {{.ProductId = ktl_1000_coins, .Gold = -1}, "has a negative reward."},
        {{.ProductId = ktl_1000_coins, .ItemCount = 1, .Items = {{}}}, "sets both ItemCount and Items."},
        {{.ProductId = ktl_1000_coins, .Items = {{}}}, "has an invalid item grant."},
        {{.ProductId = ktl_1000_coins, .ProfileItemIds = {" "}}, "has an empty profile item id."}};
    for (const auto& [entry, message] : cases)
    {
        const StoreCatalogSO catalog({{.ProductId = ktl_no_ads}, entry});
        // Validation happens on lookup, so even a search for the valid product throws when another
        // entry is bad.
        EXPECT_THAT([&] { catalog.Find(ktl_no_ads); },
                    ::testing::ThrowsMessage<InvalidOperationError>(HasSubstr(message)));
    }
}

TEST_F(Offers, TheFirstConfirmedTierHoldsForItsScope)
{
    // The last argument marks a provisional tier: it is returned but not kept, so the next call
    // can still settle on 1. Once a call with false has fixed 1 for this scope, a later 5 gives 1
    // again, even after another scope was resolved in between.
    EXPECT_EQ(IapTierLock::Resolve("f", "a|b", 3, true), 3);
    EXPECT_EQ(IapTierLock::Resolve("f", "a|b", 1, false), 1);
    EXPECT_EQ(IapTierLock::Resolve("f", "next", 4, true), 4);
    EXPECT_EQ(IapTierLock::Resolve("f", "a|b", 5, false), 1);
    EXPECT_EQ(IapTierLock::Resolve("f", "next", 2, false), 2);
}

TEST_F(Offers, TheNoAdsPopupIsDueAfterTheFirstAndFourthAdOnly)
{
    std::vector<int> dueAfter;
    for (int ad = 1; ad <= 10; ++ad)
    {
        NoAdsAutoPopupRuntime::RecordInterstitialWatched();
        if (!NoAdsAutoPopupRuntime::IsDue())
            continue;
        dueAfter.push_back(ad);
        // Marking the popup as shown is what ends the due state. Ten ads then give two popups,
        // with none after the fourth ad.
        NoAdsAutoPopupRuntime::MarkShown();
    }
    EXPECT_THAT(dueAfter, ::testing::ElementsAre(1, 4));
}

TEST_F(Offers, TheSupplyDropRunsFromMondayToThursdayUntilBought)
{
    SetNow({2026, 1, 5, 8});
    const SupplyDropStatus monday = SupplyDropRuntime::GetStatus();
    // The round starts on Monday at 08:00 and lasts four full days, so it ends on Friday at 08:00.
    EXPECT_EQ(monday.RemainingSeconds, 4 * SecondsPerDay);
    EXPECT_EQ(SupplyDropRuntime::RoundId(monday.WindowStart), "2026-01-05");
    EXPECT_TRUE(SupplyDropRuntime::ShouldAutoOpen(monday));
    SupplyDropRuntime::MarkAutoOpened(monday);
    EXPECT_FALSE(SupplyDropRuntime::ShouldAutoOpen(monday));
    EXPECT_TRUE(SupplyDropRuntime::Pick().IsFallback);
    EXPECT_EQ(SupplyDropRuntime::Pick(9).Tier.ProductId, ktl_supply_drop_t5);

    Pay(ktl_supply_drop_t1);
    // Buying one tier hides the drop for this round only. The next week's drop is visible again,
    // with one second left just before Friday 08:00.
    EXPECT_FALSE(SupplyDropRuntime::GetStatus().IsVisible);
    SetNow({2026, 1, 16, 7, 59, 59});
    EXPECT_EQ(SupplyDropRuntime::GetStatus().RemainingSeconds, 1);
    // The Black Friday period covers only this last second and hides the drop. When it ends the
    // drop's own round is over too, so the drop stays hidden.
    BlackFridayRuntime::SetDevPeriod(Now(), Now() + 1);
    EXPECT_FALSE(SupplyDropRuntime::GetStatus().IsVisible);
    Advance(1);
    EXPECT_FALSE(SupplyDropRuntime::GetStatus().IsVisible);
}

TEST_F(Offers, TheBottlesAreSoldOnceEachWeekend)
{
    SetNow({2026, 1, 9, 7, 59, 59});
    EXPECT_FALSE(MessageBottleRuntime::GetStatus().IsVisible);
    Advance(1);
    EXPECT_EQ(MessageBottleOffer::FormatRemaining(MessageBottleRuntime::GetStatus().RemainingSeconds), "3d 0h");
    // Buying one bottle closes the offer for the weekend, and a week later it is open again.
    Pay(ktl_bottle_02);
    EXPECT_FALSE(MessageBottleRuntime::GetStatus().IsVisible);
    Advance(SecondsPerWeek);
    EXPECT_TRUE(MessageBottleRuntime::GetStatus().IsVisible);
    PlayerData::SetClearLevel(19);
    EXPECT_FALSE(MessageBottleRuntime::GetStatus().IsVisible);
}

TEST_F(Offers, ASeasonalPackOpensOnceAndOnItsLastDayAndGoesWhenBought)
{
    // The kind is marked as soon as it is resolved, as if the pack had opened. A first opening
    // that is marked must not block the one on the last day.
    const auto openByItself = [] {
        const ChristmasPackAutoOpen kind = ChristmasRuntime::ResolveAutoOpen(ChristmasRuntime::GetPackStatus());
        ChristmasRuntime::MarkAutoOpened(kind);
        return kind;
    };
    EXPECT_EQ(openByItself(), ChristmasPackAutoOpen::None);
    EXPECT_TRUE(HalloweenPackRuntime::GetStatus().IsVisible);
    SetNow({2026, 12, 1, 8});
    EXPECT_FALSE(HalloweenPackRuntime::IsSalePeriod());
    EXPECT_EQ(openByItself(), ChristmasPackAutoOpen::First);
    EXPECT_EQ(openByItself(), ChristmasPackAutoOpen::None);
    SetNow({2026, 12, 31, 8});
    EXPECT_EQ(openByItself(), ChristmasPackAutoOpen::LastDay);

    Pay(ktl_christmas_pack_2026);
    EXPECT_FALSE(ChristmasRuntime::GetPackStatus().IsVisible);
    EXPECT_TRUE(ChristmasRuntime::IsActive());
}

TEST_F(Offers, BlackFridayAddsCoinsAndPaysItsGiftOnce)
{
    BlackFridayRuntime::SetRemoteConfigJson(R"({"start": "2026-03-01", "end": "2026-03-03T00:00:00Z"})");
    Pay(ktl_10000_coins);
    Pay(ktl_1000_coins);
    // The wallet starts with 400 coins. The larger pack pays 15000, half as much again, while the
    // smaller one gets no extra.
    EXPECT_EQ(PlayerData::Gold(), 400 + 15000 + 1000);

    Pay(ktl_bf_pack_t3);
    EXPECT_EQ(BlackFridayRuntime::GetStatus().Phase, BlackFridayPhase::FreePending);
    EXPECT_EQ(BlackFridayRuntime::PickTier()->Tier, 3);
    // The gift is pending but not yet overdue, so this call must leave it for the player to claim.
    // A day later the same call pays it.
    EXPECT_EQ(BlackFridayRuntime::ClaimOverdueFree(), nullptr);
    Advance(SecondsPerDay);
    EXPECT_NE(BlackFridayRuntime::ClaimOverdueFree(), nullptr);
    // Clearing the saved flag must not bring the gift back, so the flag can't be the only guard
    // against paying twice.
    PlayerData::SetBlackFridayFreeClaimed(false);
    EXPECT_EQ(BlackFridayRuntime::ClaimFree(), nullptr);
    EXPECT_EQ(PlayerData::VacuumItemCount(), 12);
}

TEST_F(Offers, TheSeasonGiftStepsUpAndPaysGiftsLate)
{
    SeasonGiftRuntime::SetRemoteConfigJson(Season("abc", 3));
    EXPECT_EQ(SeasonGiftRuntime::GetStatus().Slot, 1);
    Pay(ktl_christmas_pack_01);
    EXPECT_EQ(SeasonGiftRuntime::GetStatus().Phase, SeasonGiftPhase::FreePending);
    EXPECT_FALSE(SeasonGiftRuntime::ClaimOverdueFree());

    Advance(SecondsPerDay);
    // The restart shows that the owed gift is kept in saved data and not just in memory.
    Reboot();
    EXPECT_EQ(SeasonGiftRuntime::GetStatus().Slot, 2);
    EXPECT_EQ(SeasonGiftRuntime::ClaimOverdueFree().value().profileItemIds.size(), 2u);
    EXPECT_TRUE(PlayerData::IsStoreTransactionProcessed("seasongift_62284_w0_free"));
    // The late payment is recorded under its transaction id, so claiming window 0 again gives
    // nothing.
    EXPECT_FALSE(SeasonGiftRuntime::ClaimFree(0));
    EXPECT_EQ(PlayerData::VacuumItemCount(), 3);
}

TEST_F(Offers, ANewSeasonsPurchaseFirstPaysTheGiftThatIsOwed)
{
    SeasonGiftRuntime::SetRemoteConfigJson(Season("winter", 1));
    Pay(ktl_christmas_pack_02);
    SeasonGiftRuntime::SetRemoteConfigJson(Season("spring", 1));
    // This purchase belongs to the new season and would replace the old season's state, so the
    // gift still owed from winter is paid first.
    Pay(ktl_christmas_pack_01);
    EXPECT_EQ(PlayerData::VacuumItemCount(), 12);
    EXPECT_EQ(SeasonGiftRuntime::ClaimFree(0).value().slot, 1);
}

TEST_F(Offers, ASeasonsOwnRewardReplacesTheCatalogs)
{
    Json season = Json::Parse(Season("s", 1));
    // The product id has a leading space, the gold is a string and one item is unknown. The first
    // two are still read and the unknown item is skipped, which gives 400 + 7 coins and 2 vacuums
    // in place of the catalog's reward.
    season.Set("rewards",
               Json::Parse(R"({" ktl_christmas_pack_01": {"paid": {"gold": "7", "items": {"Vacuum": 2, "X": 1}}}})"));
    SeasonGiftRuntime::SetRemoteConfigJson(season.Dump());
    Pay(ktl_christmas_pack_01);
    EXPECT_EQ(PlayerData::Gold(), 407);
    EXPECT_THAT(Wallet().ItemCounts, ::testing::ElementsAre(0, 0, 0, 2));
}

TEST_F(Offers, BadSeasonsAreRefusedWithAReason)
{
    // A blank season counts as missing, 8 windows is the most allowed, and a window may not end
    // before it starts. A value of the wrong type is reported like broken JSON, through the error
    // text and not as an exception.
    const std::pair<std::string, const char*> cases[] = {
        {"[", "is invalid: "},
        {R"({"season": " "})", "needs 'season'."},
        {Season("s", 0), "needs 'windows'."},
        {Season("s", 9), "has more than 8 windows."},
        {R"({"season": "s", "windows": [["2026-02-02", "2026-02-01"]]})", "window must be [UTC start, UTC end]."},
        {R"({"season": {}})", "is invalid: "}};
    for (const auto& [json, reason] : cases)
    {
        std::string error;
        EXPECT_FALSE(SeasonGiftRemoteConfig::TryParse(json, {}, {}, error));
        EXPECT_THAT(error, ::testing::StartsWith(std::string("season_gift_config ") + reason));
    }
}

TEST_F(Offers, TheShowcaseListsARewardInACentredGrid)
{
    std::vector<std::string> labels;
    for (const PurchaseCompleteSlot& slot : PurchaseCompleteSlots::Build(*StoreRuntime::Catalog().Find(ktl_bottle_all)))
        labels.push_back(slot.Label);
    EXPECT_THAT(labels, ::testing::ElementsAre("11,400", "x1", "x2", "x3", "210m"));
    // Five slots form rows of three and two, and the short row is centred by itself: slot 3 sits
    // half a step, 109, left of the middle. Four slots form two rows of two, which puts slot 1 at
    // the upper right.
    EXPECT_EQ(PurchaseCompleteSlots::Position(3, 5, 218), (Vec2{-109, -109}));
    EXPECT_EQ(PurchaseCompleteSlots::Position(1, 4, 218), (Vec2{109, 109}));
}
} // namespace
} // namespace Pourwell::Store
