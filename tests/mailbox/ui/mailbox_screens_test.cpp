/*
 * Checks what the mailbox screens show: the text of the time left, the number, size and place of
 * the reward tiles, the flight of claimed rewards to their counters, and the fit of a popup title.
 * Most tests build real canvas nodes, run a step so that the layout is done, and then compare
 * rectangles or label texts. The shipped catalog is loaded for each test and shared by the tile
 * and flight builders.
 */
#include "app/root/game_services.h"
#include "engine/canvas/label.h"
#include "engine/canvas/layout_groups.h"
#include "mailbox/ui/mailbox_detail_popup.h"
#include "mailbox/ui/mailbox_expiry_refresh.h"
#include "mailbox/ui/mailbox_feature.h"
#include "mailbox/ui/mailbox_popup_commands.h"
#include "mailbox/ui/mailbox_reward_fly.h"
#include "mailbox/ui/mailbox_row.h"
#include "mailbox/ui/mailbox_time_label.h"
#include "support/services/services_test.h"
#include "ui/kit/kit.h"
#include "ui/reward_fly/fly_target.h"
#include "ui/reward_fly/reward_display_hold.h"
#include "ui/ui_manager.h"

namespace Pourwell::Mailbox
{
namespace
{
constexpr std::int64_t At = 1'000'000;
// Expiry times are in milliseconds while the current time is passed in seconds, so the cases need
// the same moment in both units.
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
    // Each unit rounds up: one millisecond past an hour reads 2h, and 25 hours read 2d. The moment
    // of expiry itself counts as expired. Zero and negative values mean that there is no expiry,
    // so they give an empty text and not an expired one.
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
    // Seven rewards do not fit six slots, so the last slot gives way to a count: five are shown
    // and +2 stands for the other two.
    EXPECT_EQ(TileTexts(seven), (std::vector<std::string>{"1,200", "30 min", "1", "2", "3", "+2"}));

    MailRewards six(seven.begin(), seven.end() - 1);
    // The two added entries are dropped before the slots are counted. Six remain and fit exactly,
    // so the last tile shows its own amount and no count.
    six.push_back({0, 5});
    six.push_back({9, 5});
    EXPECT_EQ(TileTexts(six).size(), 6u);
    EXPECT_EQ(TileTexts(six).back(), "4");
}

/// Whether one rectangle lies wholly within another.
bool Within(const Rect& inner, const Rect& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.XMax() <= outer.XMax() && inner.YMax() <= outer.YMax();
}

std::vector<Rect> TileRects(const UiRect& tiles)
{
    std::vector<Rect> rects;
    for (SceneObject* tile : tiles.Object().Children())
        rects.push_back(UiRect::Of(*tile).ScreenRect());
    return rects;
}

TEST_F(MailboxScreensTest, ARowsSixTilesLieWithinItClearOfItsOpenButton)
{
    UiRect& list = Canvas::Create("List").GetRect();
    MailboxRow& row = MailboxRow::Create(list);
    const MailboxEntry mail{
        .Id = "1", .Title = "Gift", .Rewards = MailRewards{{1, 3000}, {2, 60}, {3, 2}, {4, 2}, {5, 2}, {6, 2}}};
    row.Bind(&mail, &catalog, {});
    // Rectangles are right only after a step has laid the row out.
    Step();

    const Rect rowRect = UiRect::Of(row.Object()).ScreenRect();
    const Rect open = UiRect::Of(*row.Object().TryFindDescendant("OpenButton")).ScreenRect();
    const std::vector<Rect> tiles = TileRects(UiRect::Of(*row.Object().TryFindDescendant("Rewards")));
    ASSERT_EQ(tiles.size(), 6u);
    for (std::size_t i = 0; i < tiles.size(); ++i)
    {
        EXPECT_TRUE(Within(tiles[i], rowRect)) << "tile " << i;
        EXPECT_FALSE(tiles[i].Overlaps(open)) << "tile " << i;
    }
}

TEST_F(MailboxScreensTest, TilesKeepTheirSizeWhileTheyFitAndShrinkToTheWidthWhenTheyDoNot)
{
    UiRect& tiles = Canvas::Create("Tiles").GetRect();
    tiles.SetSizeDelta({760, 140});
    tiles.Add<RowLayout>(StackOptions{.spacing = 14});
    // Builds into the same parent each time, so a second call has to replace the earlier tiles:
    // after 3 and then 8 there must be 8, not 11. Without a slot limit none is folded into a
    // count.
    const auto build = [&](int count) {
        MailRewards rewards;
        for (int i = 0; i < count; ++i)
            rewards.push_back({3 + i % 4, 1});
        const MailboxEntry mail{.Id = "1", .Title = "Gift", .Rewards = rewards};
        BuildMailRewardTiles(tiles, &mail, &catalog, std::nullopt, 130);
        Step();
        return TileRects(tiles);
    };

    // Three tiles need 3 * 130 + 2 * 14 = 418 of the 760 and keep their size. Eight would need 8 *
    // 130 + 7 * 14 = 1138, so each can have at most (760 - 98) / 8 = 82.75.
    EXPECT_EQ(build(3).front().width, 130);
    const std::vector<Rect> many = build(8);
    ASSERT_EQ(many.size(), 8u);
    EXPECT_LT(many.front().width, 130);
    for (const Rect& tile : many)
        EXPECT_TRUE(Within(tile, tiles.ScreenRect()));
}

TEST_F(MailboxScreensTest, AReceiptFliesItsGoldItemsAndHeartsToTheirCounters)
{
    const MailboxReceipt receipt{.ClaimedIds = std::vector<std::string>{"1"},
                                 .Rewards = MailRewards{{1, 1200}, {1, 9000}, {2, 30}, {3, 2}, {7, 1}, {1, 0}}};
    const RewardFlyRequests requests = MailboxRewardFly::Build(&receipt, &catalog);
    // Each gold entry makes a flight of its own, and the larger amount sends more sprites. The
    // pass and the zero amount make none, which leaves four of the six entries.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].SpriteCount, 5);
    EXPECT_EQ(requests[1].SpriteCount, 15);
    EXPECT_EQ(requests[2].Target, FlyTarget::Heart());
    EXPECT_EQ(requests[2].SpriteCount, 1);
    EXPECT_EQ(requests[3].Target, FlyTarget::Item(Core::DiruItemType::FreezeTimer));
    EXPECT_TRUE(MailboxRewardFly::Build(nullptr, &catalog).empty());
    EXPECT_TRUE(MailboxRewardFly::Build(&receipt, nullptr).empty());
}

TEST_F(MailboxScreensTest, TheGoldCounterKeepsTheBalanceFromBeforeTheClaimUntilTheCoinsLand)
{
    UiRect& screen = Canvas::Create("Screen").GetRect();
    UiRect& counter = Kit::Node(screen, "Counter", {{0, 800}, {200, 80}});
    FlyTargetRegistry::Register(FlyTarget::Gold(), counter);
    const MailboxReceipt receipt{.ClaimedIds = std::vector<std::string>{"1"},
                                 .Rewards = MailRewards{{1, 300}, {3, 1}, {1, 200}}};

    MailboxPopupCommands::FlyReward(screen, receipt, catalog);
    // Only the gold is held back, 300 + 200 = 500; the item between them does not count. The hold
    // must last through the flight and be gone once it is over, or the counter would stay short.
    EXPECT_EQ(RewardDisplayHold::HeldGold(), 500);
    RunFor(0.5);
    EXPECT_GT(RewardDisplayHold::HeldGold(), 0);
    RunFor(4.0);
    EXPECT_EQ(RewardDisplayHold::HeldGold(), 0);

    // Where no counter takes the coins, nothing flies and nothing is held back.
    FlyTargetRegistry::Unregister(FlyTarget::Gold(), counter);
    MailboxPopupCommands::FlyReward(screen, receipt, catalog);
    EXPECT_EQ(RewardDisplayHold::HeldGold(), 0);
}

TEST_F(MailboxScreensTest, TheDetailPopupKeepsATitleOfAnyLengthOnItsRibbon)
{
    RegisterMailboxScreens();
    const Ref<MailboxDetailPopup> popup = GameServices::UI().OpenPopup<MailboxDetailPopup>();
    const Ref<Label> title = popup->Object().Find<Label>("Popup/Title/Text");
    ASSERT_TRUE(title);
    // The label's own rectangle is the limit. It is taken once, before the texts change, so a
    // label that grew with its text would not pass.
    const Rect ribbon = title->GetRect().LocalRect();

    for (const char* text : {"Gift", "A very long title that may not fit inside the mail card at all",
                             "새해를 맞아 모든 플레이어에게 보내는 아주 긴 제목의 선물 우편"})
    {
        title->SetText(text);
        Step();
        const TextLayout& layout = title->LaidOut();
        EXPECT_EQ(layout.LineCount(), 1) << text;
        EXPECT_LE(layout.Bounds().width, ribbon.width) << text;
    }
}
} // namespace
} // namespace Pourwell::Mailbox
