/*
 * Exercises the profile features against the test services: catalog validation, wearing and buying
 * items, win statistics, name changes and the public card. It also covers the account conflict
 * stage, version comparison and support links. Tests built on ProfileTest reach the services
 * through ProfileRuntime and share player state through PlayerData, so the order of the steps
 * within a test matters. The plain TEST cases call functions on values they build themselves.
 */
#include "account/cloud/account_flows.h"
#include "account/profile/profile_runtime.h"
#include "account/profile/public_profile.h"
#include "account/shell/support.h"
#include "account/shell/version_update.h"
#include "app/player/player_data.h"
#include "base/encoding.h"
#include "engine/render/sprite.h"
#include "engine/system/device.h"
#include "engine/system/resources.h"
#include "events/season_pass/season_pass_profile_rewards.h"
#include "support/services/services_test.h"

namespace Pourwell::Profile
{
namespace
{
using testing::HasSubstr;
using testing::ThrowsMessage;

// Reports the offer behind any item as ended, with no price text and nothing to open. With it
// installed, a purchase that succeeds shows that the shop sells for gold although the item's
// source is over.
struct EndedOffers final : IProfileItemSource
{
    ProfileItemSourceState StateOf(const ProfileItemDefinition&) const override
    {
        return ProfileItemSourceState::Ended;
    }
    std::string PriceOf(const ProfileItemDefinition&) const override { return {}; }
    bool OpenOffer(const ProfileItemDefinition&) override { return false; }
};

class ProfileTest : public ServicesTest
{
protected:
    static ProfileService& Service() { return ProfileRuntime::Profile(); }
    // Returns a copy, so a test can spoil the settings without touching the loaded resource.
    static ProfileCatalogSO Shipped()
    {
        return *Resources::LoadSettings<ProfileCatalogSO>(ProfileCatalogSO::ResourcePath);
    }
};

TEST_F(ProfileTest, TheCatalogRefusesWhatIsBrokenAndTheShippedOneIsDrawn)
{
    // Each entry pairs one change with the message it must cause. The item at index 1 is
    // avatar_01, which the last two messages rely on; reordering the shipped catalog would break
    // them.
    const std::vector<std::pair<std::function<void(ProfileCatalogSO&)>, std::string>> faults{
        {[](auto& each) { each.defaultAvatarId = "avatar_05"; },
         "defaultAvatarId must reference a free item: avatar_05."},
        {[](auto& each) { each.defaultFrameId = "avatar_01"; },
         "defaultFrameId must reference a Frame item: avatar_01."},
        {[](auto& each) { each.items[1].RequiredClearLevel = 5; }, "avatar_01 has an invalid clear-level contract."},
        {[](auto& each) { each.items.push_back(each.items[1]); }, "Duplicate profile item ID: avatar_01."},
    };
    for (const auto& [spoil, message] : faults)
    {
        // A fresh copy for each fault keeps an earlier one from being the cause of the exception.
        ProfileCatalogSO settings = Shipped();
        spoil(settings);
        EXPECT_THAT([&] { settings.Build(); }, ThrowsMessage<ArgumentError>(HasSubstr(message)));
    }
    for (const ProfileItemDefinition& item : Shipped().items)
        EXPECT_TRUE(Sprites::TryFind(item.Icon)) << item.Icon;
}

TEST_F(ProfileTest, OnlyUnlockedItemsOfTheRightKindAreWorn)
{
    // Neither id takes effect: avatar_05 is not unlocked yet and avatar_01 is not a frame, so the
    // defaults are read back.
    PlayerData::SetSelectedProfileAvatarId("avatar_05");
    PlayerData::SetSelectedProfileFrameId("avatar_01");
    int changes = 0;
    Service().Changed.Add([&] { ++changes; });
    EXPECT_EQ(PlayerData::SelectedProfileAvatarId(), "avatar_default");
    EXPECT_EQ(PlayerData::SelectedProfileFrameId(), "frame_default");

    // avatar_05 opens at clear level 30, so 29 is the last level at which it is refused. Grant
    // cannot get round that limit either.
    PlayerData::SetClearLevel(29);
    EXPECT_FALSE(Service().TrySelectAvatar("avatar_05"));
    EXPECT_FALSE(Service().Grant("avatar_05"));
    PlayerData::SetClearLevel(30);
    EXPECT_FALSE(Service().TrySelectFrame("avatar_05"));
    EXPECT_TRUE(Service().TrySelectAvatar("avatar_05"));
    // Choosing the avatar already worn succeeds but raises no second event. The refused attempts
    // raise none, so the count stays at 1.
    EXPECT_TRUE(Service().TrySelectAvatar("avatar_05"));
    EXPECT_EQ(changes, 1);

    EXPECT_EQ(SeasonPass::SeasonPassProfileRewards::Sync(), 0);
    // The first Grant hands over two rewards and the second finds nothing left, so repeating it is
    // harmless to the count.
    EXPECT_EQ(SeasonPass::SeasonPassProfileRewards::Grant(Service()), 2);
    EXPECT_EQ(SeasonPass::SeasonPassProfileRewards::Grant(Service()), 0);
}

TEST_F(ProfileTest, ALostFirstTryIsNotCountedLater)
{
    ProfileStatsService& stats = ProfileRuntime::Stats();
    // The second argument is the level cleared so far, so 11 after 10 is a new stage and 5 after
    // 11 is a replay. The replay lengthens the streak from 1 to 2 but leaves the first-try count
    // at 1.
    EXPECT_EQ(stats.RecordWin(11, 10).Snapshot, (ProfileStatsSnapshot{1, 1, 1, 0}));
    EXPECT_EQ(stats.RecordWin(5, 11).Snapshot, (ProfileStatsSnapshot{1, 2, 2, 0}));
    // Losing the new stage 12 resets the streak and stores 12 in the last field. The later win on
    // 12 therefore clears that mark without raising the first-try count, while losing the replayed
    // stage 5 changes nothing.
    EXPECT_EQ(stats.RecordLoss(12, 11).Snapshot, (ProfileStatsSnapshot{1, 0, 2, 12}));
    EXPECT_FALSE(stats.RecordLoss(5, 11).LocalChanged);
    EXPECT_EQ(stats.RecordWin(12, 11).Snapshot, (ProfileStatsSnapshot{1, 1, 2, 0}));
    // Without the flag the larger number wins on each side: 9 over 1, and the local best streak 2
    // over 1. With the flag the server's 3 and 1 replace the local numbers, even though they are
    // smaller, and the current streak starts again at 0.
    EXPECT_EQ(stats.MergeServerSummaries(9, 1, false).Snapshot, (ProfileStatsSnapshot{9, 1, 2, 0}));
    EXPECT_EQ(stats.MergeServerSummaries(3, 1, true).Snapshot, (ProfileStatsSnapshot{3, 0, 1, 0}));
}

TEST_F(ProfileTest, GoldIsTakenOnlyForAnItemThatIsThenGranted)
{
    ProfileHooks::Get().itemSource = std::make_shared<EndedOffers>();
    ProfileItemShop& shop = ProfileRuntime::Shop();
    const ProfileItemDefinition& witch = *Service().Catalog().TryGet("avatar_halloween_2026");
    // Copied, unlike the item above, because its price is changed for this test only.
    ProfileItemDefinition byLevel = *Service().Catalog().TryGet("avatar_05");
    byLevel.CoinPrice = 100;

    // The 400 gold would cover a price of 100, so the refusal comes from the kind of item and not
    // from the balance.
    EXPECT_EQ(shop.TryBuy(byLevel), ProfileItemBuyResult::NotForSale);
    EXPECT_EQ(shop.TryBuy(witch), ProfileItemBuyResult::InsufficientGold);
    // Both refusals must leave the balance as it was.
    EXPECT_EQ(PlayerData::Gold(), 400);

    // Neither a player without a cleared level nor a broken listener may come between the two.
    PlayerData::SetGold(witch.CoinPrice);
    PlayerDataEvent::GoldValueChange.Add([] { throw InvalidOperationError("broken"); });
    EXPECT_EQ(shop.TryBuy(witch), ProfileItemBuyResult::Purchased);
    // The listener's exception is reported as an error, yet the purchase has still returned
    // Purchased.
    EXPECT_TRUE(TakeError("broken"));
    // Reading the state after a restart shows that both the spent gold and the granted item were
    // saved.
    Restart();
    EXPECT_EQ(PlayerData::Gold(), 0);
    EXPECT_TRUE(Service().IsUnlocked("avatar_halloween_2026"));
}

TEST_F(ProfileTest, NamesAreCheckedBeforeTheyAreSent)
{
    EXPECT_EQ(ProfileRuntime::Names().DisplayName(), "Player");
    // A blank name is refused as Invalid although the player is offline, so the text is checked
    // before the connection.
    EXPECT_EQ(Await(ProfileRuntime::Names().ChangeAsync("  ")).Status, ProfileNameChangeStatus::Invalid);
    EXPECT_EQ(Await(ProfileRuntime::Names().ChangeAsync("Ann")).Status, ProfileNameChangeStatus::Offline);
    // A remaining 10.2 seconds is rounded up to 11, so the wait is never shown too short. A time
    // already past gives 0, not a negative number.
    EXPECT_EQ(GameServerProfileGateway::CalculateCooldownSeconds(DateTime::FromUnixMilliseconds(10200), {}), 11);
    EXPECT_EQ(GameServerProfileGateway::CalculateCooldownSeconds({}, DateTime::FromUnix(5)), 0);
}

TEST(PublicProfileCard, EachShowcaseCounterFillsItsOwnText)
{
    // The counters all differ, so two swapped fields would show up. Without a showcase its texts
    // read as Missing, and clear level 9 is shown as level 10, the next one to play.
    PublicProfile profile{.ClearLevel = 9, .FirstTryWins = 3, .LongestWinStreak = 5};
    EXPECT_EQ(PublicProfileCard::From("Ann", profile).OtterRaceWins, PublicProfileCard::Missing);

    profile.Showcase =
        ProfileShowcase{.BlocksFilled = 11, .VadiruVidizWins = 12, .OtterRaceWins = 13, .WeeklyCupWins = 14};
    const PublicProfileCard card = PublicProfileCard::From("Ann", profile);
    const std::vector<std::string> texts{card.Level,        card.FirstTryWins,    card.LongestWinStreak,
                                         card.BlocksFilled, card.VadiruVidizWins, card.OtterRaceWins,
                                         card.WeeklyCupWins};
    EXPECT_EQ(texts, (std::vector<std::string>{"10", "3", "5", "11", "12", "13", "14"}));
}

TEST(AccountConflict, ShowsTheClearLevelOrElseTheScore)
{
    // A numeric clearlevel is preferred, giving 57. The text "x" is not a number, so the stage
    // score 120 is used. Without hasData the side counts as empty and gives 0, whatever its data
    // holds.
    const auto stageOf = [](const char* json) {
        return Account::AccountConflictFlow::StageOf(FromJsonText<Server::ConflictSide>(json));
    };
    EXPECT_EQ(stageOf(R"({"hasData": true, "data": {"clearlevel": 57}, "scores": {"stage": 120}})"), 57);
    EXPECT_EQ(stageOf(R"({"hasData": true, "data": {"clearlevel": "x"}, "scores": {"stage": 120}})"), 120);
    EXPECT_EQ(stageOf(R"({"data": {"clearlevel": 57}})"), 0);
}

TEST(VersionUpdate, ComparesPartByPart)
{
    using enum Account::VersionUpdateMode;
    using Account::VersionUpdatePolicy::Evaluate;
    // Surrounding spaces and quotes are dropped from the remote version. The last argument decides
    // whether a newer one is Required or Optional.
    EXPECT_EQ(Evaluate("1.2.3", " \"1.2.4\" ", false).Mode, Optional);
    EXPECT_EQ(Evaluate("1.2.3", "1.3", true).Mode, Required);
    for (const char* remote : {"1.10.0.0", "1.9.9", "", "2.x", "2..1", "2.-1"})
        EXPECT_EQ(Evaluate("1.10", remote, true).Mode, None) << remote;
}

TEST_F(ProfileTest, SupportSpeaksTheDevicesLanguageAndNamesThePlayer)
{
    Device::Facts().languageCode = "ko";
    Account::SupportLinkPolicy::OpenTerms();
    EXPECT_TRUE(Device::LastOpenedUrl().ends_with("/terms-of-service/ko/"));

    Account::SupportMail::Contact("a&b");
    EXPECT_THAT(UnescapeUri(Device::LastOpenedUrl()), HasSubstr("(Korean)&body=User ID : (not signed in)\n\nDevice"));
    // Checked on the raw address, because unescaping would hide the point: an unescaped ampersand
    // would end the mail body and cut the message short.
    EXPECT_TRUE(Device::LastOpenedUrl().ends_with("%0A%0Aa%26b"));
}
} // namespace
} // namespace Pourwell::Profile
