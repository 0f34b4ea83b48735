#include "mailbox/ui/mailbox_expiry_refresh.h"
#include "mailbox/ui/mailbox_reward_fly.h"
#include "mailbox/ui/mailbox_row.h"
#include "mailbox/ui/mailbox_time_label.h"
#include "support/services/services_test.h"
#include "ui/kit/kit.h"

namespace Pourwell::Mailbox
{
namespace
{
constexpr std::int64_t At = 1'000'000;
constexpr std::int64_t AtMs = At * 1000;

struct MailboxScreensTest : ServicesTest
{
    MailboxRewardCatalogSO catalog = MailboxRewardCatalogSO::Load();

    std::vector<std::string> TileTexts(const MailRewards& rewards)
    {
        const MailboxEntry mail{.Id = "1", .Title = "Gift", .Rewards = rewards};
        UiRect& tiles = Canvas::Create("Tiles").GetRect();
        BuildMailRewardTiles(tiles, &mail, &catalog, MailboxRow::MaxRewardSlots, 100);
        std::vector<std::string> texts;
        for (const SceneObject* tile : tiles.Object().Children())
            texts.push_back(tile->Find<Label>("Count")->Text());
        return texts;
    }
};

TEST_F(MailboxScreensTest, TheTimeLeftRoundsUpAndAMailWithoutExpiryShowsNone)
{
    const std::vector<std::pair<std::int64_t, std::string>> cases{
        {AtMs + 59'001, "1m"},
        {AtMs + 3'600'000, "1h"},
        {AtMs + 3'600'001, "2h"},
        {AtMs + 25 * 3'600'000, "2d"},
        {AtMs, "Expired"},
        {AtMs - 1, "Expired"},
        {0, ""},
        {-5, ""},
    };
    for (const auto& [expiresAtMs, text] : cases)
        EXPECT_EQ(MailboxTimeLabel::Format(expiresAtMs, At), text) << expiresAtMs;
    EXPECT_EQ(MailboxTimeLabel::FormatRemaining(AtMs + 90'000, At), "2m left");
    EXPECT_EQ(MailboxTimeLabel::FormatRemaining(0, At), "");
    EXPECT_FALSE(MailboxTimeLabel::IsExpired(0, At));
}

TEST_F(MailboxScreensTest, ARowShowsSixTilesAtMostAndNeverAnUnsupportedReward)
{
    const MailRewards seven{{1, 1200}, {2, 30}, {3, 1}, {4, 2}, {5, 3}, {6, 4}, {7, 1}};
    EXPECT_EQ(TileTexts(seven), (std::vector<std::string>{"1,200", "30 min", "1", "2", "3", "+2"}));

    MailRewards six(seven.begin(), seven.end() - 1);
    six.push_back({0, 5});
    six.push_back({9, 5});
    EXPECT_EQ(TileTexts(six).size(), 6u);
    EXPECT_EQ(TileTexts(six).back(), "4");
}

TEST_F(MailboxScreensTest, AReceiptFliesItsGoldItemsAndHeartsToTheirCounters)
{
    const MailboxReceipt receipt{.ClaimedIds = std::vector<std::string>{"1"},
                                 .Rewards = MailRewards{{1, 1200}, {1, 9000}, {2, 30}, {3, 2}, {7, 1}, {1, 0}}};
    const RewardFlyRequests requests = MailboxRewardFly::Build(&receipt, &catalog);
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].SpriteCount, 5);
    EXPECT_EQ(requests[1].SpriteCount, 15);
    EXPECT_EQ(requests[2].Target, FlyTarget::Heart());
    EXPECT_EQ(requests[2].SpriteCount, 1);
    EXPECT_EQ(requests[3].Target, FlyTarget::Item(Core::DiruItemType::FreezeTimer));
    EXPECT_TRUE(MailboxRewardFly::Build(nullptr, &catalog).empty());
    EXPECT_TRUE(MailboxRewardFly::Build(&receipt, nullptr).empty());
}
} // namespace
} // namespace Pourwell::Mailbox
