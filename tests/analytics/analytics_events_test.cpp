/*
 * Pins the exact text of the outgoing events and the argument checks that run before anything is
 * sent. The fixture puts its own outlet in the place where events leave, so each event arrives as
 * its name, a space and its dumped properties. The first test compares those strings in order, and
 * the second expects an exception and an empty list.
 */
#include "analytics/analytics_events.h"

#include <gmock/gmock.h>

namespace Pourwell::Analytics
{
namespace
{
using namespace AnalyticsEvents;

class AnalyticsEventsTest : public testing::Test
{
protected:
    AnalyticsEventsTest()
    {
        SetOutlet([this](AnalyticsNetwork, const std::string& name, const Json& properties) {
            sent.push_back(name + " " + properties.Dump());
        });
    }

    // The outlet is shared state and its lambda holds this fixture's pointer, so it has to be
    // replaced before the fixture is gone.
    ~AnalyticsEventsTest() override { SetOutlet({}); }

    std::vector<std::string> sent;
};

TEST_F(AnalyticsEventsTest, EventsKeepTheirWireFormat)
{
    // Fallback(2) is spread into is_fallback true and played_level 2, the round of -1 goes out as
    // 0, and the fields left unset appear as zeros.
    StageStart({.Level = 3,
                .AttemptId = 9,
                .ActiveContents = "none",
                .TimeLimit = 60,
                .Content = StageContentContext::Fallback(2),
                .DedOzavaRound = -1});
    // The wire name is not derived from the enumerator: ItemVacuum is sent as "item_cleaner", so
    // renaming one must not change the other.
    GoldSpent(3, GoldSink::ItemVacuum, 900, 100);
    RewardedAdFailed(3, RewardedAdPlacement::ClearDouble, RewardedAdFailureReason::NoFill);
    ProductClicked(3, "ktl_x", StoreSectionId::FailOffer);
    FreeCashPopup(3, FreeCashEntryTrigger::AutoLobby, FreeCashPopupAction::EarnClaim, {.gold = 5});
    // The cycle ID check looks at the shape and not at the calendar: "20261301" passes although it
    // has a month 13, while "2026-1-1" in the next test, also eight characters long, is refused.
    VadiruVidizStreakBreak("20261301", 0, 3);

    EXPECT_THAT(
        sent,
        testing::ElementsAre(
            R"(kt_stage_start {"level":3,"stage_attempt_id":9,"retry_count":0,"active_contents":"none",)"
            R"("time_limit":60,"arena_round":0,"arena_lap":0,"dedozava_round":0,"is_fallback":true,)"
            R"("played_level":2})",
            R"(kt_gold_spend {"level":3,"sink":"item_cleaner","amount":900,"balance_after":100})",
            R"(kt_ad_rewarded_fail {"level":3,"placement":"clear_double","reason":"nofill"})",
            R"(kt_product_click {"level":3,"product_id":"ktl_x","section":"failoffer"})",
            R"(kt_freecash_popup {"level":3,"trigger":"auto_lobby","action":"earn_claim","gold":5})",
            R"(kt_vadiruvidiz_streak_break {"content_id":"island_quest","cycle_id":"20261301","step":0,"level":3})"));
}

TEST_F(AnalyticsEventsTest, ABadArgumentThrowsAndSendsNothing)
{
    // The message fragment proves which check fired, since they all throw the same type. Each call
    // therefore breaks just the rule under test: 99.9 misses the full fill rate, and a price of
    // 300 contradicts a continue that is not offered.
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[] { HeartEmpty(0); }, "Value must be positive."},
        {[] { StageEnd({.Level = 1, .AttemptId = 1, .FillRate = 99.9f}); }, "requires a fill rate of 100."},
        {[] { StageEnd({.Level = 1, .AttemptId = 1, .FillRate = 100, .ActiveContents = "none"}); },
         "requires a double-taken value."},
        {[] { StageFail({.Level = 1, .AttemptId = 1, .ContinuePrice = 300, .ActiveContents = "none"}); },
         "not offered must be zero."},
        {[] { GoldSpent(1, GoldSink::Continue, 1, 1); }, "requires a stage attempt ID."},
        {[] { GoldSpent(1, GoldSink::HeartRefill, 1, 1, 7); }, "Only a continue gold spend"},
        {[] { RewardedAdCompleted(RewardedAdPlacement::Item, 0, 0, 1, 1, "remote"); }, "Item is required only"},
        {[] { StoreOpened(1, static_cast<StoreEntryPoint>(9)); }, "not supported. (Parameter 'entryPoint')"},
        {[] { VadiruVidizWin("2026-1-1", 1, 1, 1); }, "Cycle ID must use yyyyMMdd format."},
    };
    for (const auto& [send, message] : cases)
        EXPECT_THAT(send, testing::ThrowsMessage<ArgumentError>(testing::HasSubstr(message)));
    // A check that ran after the send would still throw, but it would leave an entry here.
    EXPECT_THAT(sent, testing::IsEmpty());
}
} // namespace
} // namespace Pourwell::Analytics
