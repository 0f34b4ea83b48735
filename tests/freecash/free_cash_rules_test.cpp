/*
 * Pins down the free cash rules that need no player or running service: how remote JSON is laid
 * over a configuration, how the asset is tidied and validated, and how the entry policy turns
 * plain facts into a route, a red dot or a banner. The policy tests work as tables, with facts in
 * and the expected answer out. Nothing is shared between the tests.
 */
#include "freecash/free_cash_entry_policy.h"

#include <gmock/gmock.h>

namespace Pourwell::FreeCash
{
namespace
{
using namespace FreeCashEntryPolicy;
using Mode = FreeCashBannerMode;
using Place = FreeCashBannerPlacement;
using Route = FreeCashEntryRoute;
using Status = FreeCashLinkStatus;

// Lays the JSON over the default configuration. A refused value has nothing to unwrap, so value()
// throws and the test fails there.
FreeCashConfig Overlaid(std::string_view json)
{
    std::string error;
    return FreeCashRemoteConfig::TryApply(json, {}, error).value();
}

// The fallback is the configuration the JSON is laid over, which matters when a value is refused
// only in combination with what is already there.
std::string RefusalOf(std::string_view json, const FreeCashConfig& fallback = {})
{
    std::string error;
    EXPECT_FALSE(FreeCashRemoteConfig::TryApply(json, fallback, error));
    return error;
}

TEST(FreeCashConfigTest, TheRemoteValueChangesOnlyWhatItNames)
{
    // A null, a value of the wrong type for a group and a blank text each count as not named, and
    // the default stays.
    EXPECT_EQ(Overlaid(R"({"linkGold": null, "entries": false, "cashCopy": "  "})"), FreeCashConfig());

    const FreeCashConfig config = Overlaid(R"({"unlockLevel": 0, "linkGold": 0, "cashCopy": " Hi ",
        "banners": {"shop": false}, "entries": {"failChance": false, "tags": true}})");
    // Zero is a value like any other and replaces the default, unlike the null above.
    EXPECT_EQ(config.RevealClearLevel, 0);
    EXPECT_EQ(config.LinkReward.Gold, 0);
    // Not named in the JSON, so the payer's amount keeps its default although linkGold was
    // changed.
    EXPECT_EQ(config.LinkGoldPayer, 1000);
    EXPECT_EQ(config.CashCopyText, "Hi");
    EXPECT_EQ(static_cast<int>(config.EnabledBanners), 3);
    // All eight bits are set by default. Switching off failChance clears the bit worth 8 and
    // leaves 247; naming tags as true changes nothing, as its bit is already set.
    EXPECT_EQ(static_cast<int>(config.EnabledEntries), 255 - 8);
}

TEST(FreeCashConfigTest, AWrongRemoteValueIsRefusedWhole)
{
    EXPECT_EQ(RefusalOf(" "), "freecash_config is empty.");
    // One value out of range is enough: unlockLevel is not applied by itself.
    EXPECT_EQ(RefusalOf(R"({"unlockLevel": 5, "missionGold": 0})"), "freecash_config ignored: value out of range.");
    EXPECT_THAT(RefusalOf(R"({"unlockLevel": "soon"})"), ::testing::StartsWith("freecash_config is invalid: "));

    FreeCashConfig goldOnly;
    // The test above accepts a linkGold of 0 because the default reward also holds profile items.
    // Without them nothing positive is left, and the same JSON is refused.
    goldOnly.LinkReward.ProfileItemIds.clear();
    EXPECT_EQ(RefusalOf(R"({"linkGold": 0})", goldOnly),
              "freecash_config ignored: Link reward must contain a positive amount.");
}

TEST(FreeCashConfigTest, TheAssetIsTidiedAndJudged)
{
    const FreeCashConfig config =
        FromJsonText<FreeCashConfigSO>(R"({"attendanceCountryCodes": [" us ", " ", "Kr"], "autoPopupIntervalLevels": 0,
            "attendanceRewards": [{"gold": 1}]})")
            .Build();
    // Codes are trimmed and put in upper case, and the blank one is dropped.
    EXPECT_THAT(config.AttendanceCountryCodes, ::testing::ElementsAre("US", "KR"));
    // Validation collects its findings instead of stopping at the first, and their order is part
    // of the check.
    EXPECT_THAT(config.Validate(), ::testing::ElementsAre("Auto popup interval must be positive.",
                                                          "Exactly 7 attendance rewards are required."));
}

TEST(FreeCashEntryPolicyTest, RoutesAndRedDots)
{
    // States are filled by position and fields left out take their defaults, so a new field in the
    // middle of the struct would shift the meaning of these rows.
    const std::tuple<FreeCashEntryState, Route, bool> rows[] = {
        {{Status::Eligible, false}, Route::Hidden, false},
        {{Status::Blocked, true}, Route::Hidden, false},
        {{Status::Eligible, true, true}, Route::LinkPopup, true},
        {{Status::Linked, true, false}, Route::LinkPopup, true},
        {{Status::Linked, true, true, false, true}, Route::RewardHub, false},
        {{Status::Linked, true, true, false, false, false, true}, Route::RewardHub, true},
        {{Status::Linked, true, true, true}, Route::RewardHub, false},
        {{Status::Linked, true, true, true, false, true}, Route::AttendancePopup, true}};
    for (const auto& [state, route, dot] : rows)
    {
        EXPECT_EQ(ResolveRoute(state), route);
        EXPECT_EQ(ShouldShowRedDot(state), dot);
    }
}

TEST(FreeCashEntryPolicyTest, TheCoinShopOnlyInvitesNonPayersToLink)
{
    // The last argument is the set of placements switched on. Settings shows Earn with all of them
    // on, and is hidden when that set holds just the coin shop.
    EXPECT_EQ(ResolveBanner(Place::CoinShop, Route::LinkPopup, true, Place::All), Mode::Link);
    EXPECT_EQ(ResolveBanner(Place::CoinShop, Route::LinkPopup, false, Place::All), Mode::Hidden);
    EXPECT_EQ(ResolveBanner(Place::CoinShop, Route::RewardHub, true, Place::All), Mode::Hidden);
    EXPECT_EQ(ResolveBanner(Place::Settings, Route::RewardHub, false, Place::All), Mode::Earn);
    EXPECT_EQ(ResolveBanner(Place::Settings, Route::RewardHub, false, Place::CoinShop), Mode::Hidden);
}

TEST(FreeCashEntryPolicyTest, EachFailChanceHasItsMoment)
{
    using enum FreeCashFailMoment;
    // The same facts answer differently by route: broke gets the link when the shop closes, but
    // the earn offer as soon as the fail is shown.
    const FreeCashFailFacts broke{true, false, true, true, true};
    const FreeCashFailFacts richFromAds{true, true, false, true, false};
    EXPECT_EQ(ResolveFailChance(Route::LinkPopup, FailShown, broke), Mode::Hidden);
    EXPECT_EQ(ResolveFailChance(Route::LinkPopup, ShopClosed, broke), Mode::Link);
    EXPECT_EQ(ResolveFailChance(Route::RewardHub, FailShown, broke), Mode::Earn);
    EXPECT_EQ(ResolveFailChance(Route::RewardHub, ShopClosed, broke), Mode::Hidden);
    EXPECT_EQ(ResolveFailChance(Route::LinkPopup, FailShown, richFromAds), Mode::Link);
    EXPECT_EQ(ResolveFailChance(Route::LinkPopup, ShopClosed, richFromAds), Mode::Hidden);
    EXPECT_EQ(ResolveFailChance(Route::RewardHub, FailShown, richFromAds), Mode::Hidden);
    // Differs from broke in the fourth fact alone, and that is enough to hide the offer.
    EXPECT_EQ(ResolveFailChance(Route::RewardHub, FailShown, {true, false, true, false, true}), Mode::Hidden);
}
} // namespace
} // namespace Pourwell::FreeCash
