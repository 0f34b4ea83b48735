/*
 * Checks the ranking rule and the looks given to lanes as plain functions, then the reward
 * tooltip, the reward flights and the board card as widgets on a test canvas. One reward with
 * deliberately awkward items feeds both the tooltip and the flights, which treat those items
 * differently. The card tests look parts up by name, so renaming a part in the card breaks them.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "events/common/ui/otter_race_looks.h"
#include "events/otter_race/ui/otter_race_board_card.h"
#include "events/otter_race/ui/otter_race_ranking.h"
#include "events/otter_race/ui/otter_race_reward_widgets.h"
#include "localization/localize_provider.h"
#include "support/engine/canvas_test.h"

namespace Pourwell
{
namespace
{
using Core::DiruItemType;

TEST(OtterRaceRankingTest, TiesGoToThePlayerThenToTheLowerLane)
{
    // Lanes 2 and 3 share the lead with 3 wins and take ranks 1 and 2 in lane order. The player in
    // lane 0 then comes before lane 4, both with 2, and lane 1 is last.
    const std::vector<int> wins = {2, 1, 3, 3, 2};
    EXPECT_EQ(OtterRaceRanking::Ranks(wins), (std::vector<int>{3, 5, 1, 2, 4}));
    EXPECT_EQ(OtterRaceRanking::LeaderLane(wins), 2);
    const std::vector<int> level = {1, 1, 1, 1, 1};
    EXPECT_EQ(OtterRaceRanking::Ranks(level), (std::vector<int>{1, 2, 3, 4, 5}));
    // A lane outside the list gets rank 1, and an empty list has lane 0 as its leader.
    EXPECT_EQ(OtterRaceRanking::RankOf(wins, 7), 1);
    EXPECT_EQ(OtterRaceRanking::LeaderLane({}), 0);
    EXPECT_TRUE(OtterRaceRanking::Ranks({}).empty());
}

TEST(OtterRaceLooksTest, LanesTakeTheirSkinsAndIdlesInTurn)
{
    EXPECT_EQ(OtterRaceRacerSkins::ForLane(3), "Blue");
    // Skins give "Caramel" both past the end and below zero, while idle animations wrap round both
    // ways: lane 5 takes the first and lane -1 the fifth.
    EXPECT_EQ(OtterRaceRacerSkins::ForLane(5), "Caramel");
    EXPECT_EQ(OtterRaceRacerSkins::ForLane(-1), "Caramel");
    EXPECT_EQ(OtterRaceRacerSkins::IdleAnimationForLane(0), "A_idle1");
    EXPECT_EQ(OtterRaceRacerSkins::IdleAnimationForLane(4), "A_idle5");
    EXPECT_EQ(OtterRaceRacerSkins::IdleAnimationForLane(5), "A_idle1");
    EXPECT_EQ(OtterRaceRacerSkins::IdleAnimationForLane(-1), "A_idle5");
    EXPECT_EQ(OtterRaceProfileIcons::Find(nullptr, Profile::ProfileItemKind::Avatar, "any"), nullptr);
}

class OtterRaceRewardWidgetsTest : public CanvasTest
{
protected:
    // Besides gold, 30 minutes of hearts and a normal item, this holds an item of no kind with a
    // count and a real item with a count of zero.
    const Reward reward{500, 30, {{DiruItemType::Split, 2}, {DiruItemType::None, 4}, {DiruItemType::Vacuum, 0}}};
    UiRect& screen = Canvas::Create("Screen").GetRect();
};

TEST_F(OtterRaceRewardWidgetsTest, TheTooltipListsGoldHeartsThenItemsInItsSlots)
{
    // Both awkward items are dropped here: one has no kind, the other no count.
    const std::vector<OtterRaceTooltipEntry> entries = OtterRaceRewardTooltipContent::Compose(reward);
    const std::vector<OtterRaceTooltipEntry> expected = {
        {OtterRaceTooltipIcon::Gold, DiruItemType::None, "500"},
        {OtterRaceTooltipIcon::UnlimitedHeart, DiruItemType::None, "30m"},
        {OtterRaceTooltipIcon::Item, DiruItemType::Split, "x2"}};
    EXPECT_EQ(entries, expected);

    OtterRaceRewardTooltip& tooltip = OtterRaceRewardTooltip::Build(screen, "Tooltip", {});
    EXPECT_FALSE(tooltip.IsShown());
    tooltip.Show(reward);
    EXPECT_TRUE(tooltip.IsShown());
    const SceneObject& bubble = tooltip.Object();
    // Slots count from 0, so three entries fill Slot0 to Slot2 and leave Slot3 off.
    EXPECT_TRUE(bubble.Find("Slot2")->IsActiveSelf());
    EXPECT_FALSE(bubble.Find("Slot3")->IsActiveSelf());
    EXPECT_EQ(tooltip.IconFor(entries[0]), Sprites::Find("common/coin"));
    EXPECT_EQ(tooltip.IconFor({OtterRaceTooltipIcon::Item, DiruItemType::None, ""}), nullptr);
    tooltip.Hide();
    EXPECT_FALSE(tooltip.IsShown());
}

TEST_F(OtterRaceRewardWidgetsTest, FlightsLeaveOutWhatHasNoIcon)
{
    const SpritePtr coin = Sprites::Find("common/coin");
    const auto itemIcon = [](DiruItemType item) { return RewardIcons::OfItem(item); };
    const RewardFlyRequests all = OtterRaceRewardFlyRequests::For(reward, coin, coin, itemIcon);
    // Gold, hearts, Split and Vacuum fly. Unlike the tooltip, the flights keep the item with a
    // count of zero and raise it to one sprite; just the item without an icon is left out.
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].Target, FlyTarget::Gold());
    EXPECT_EQ(all[0].SpriteCount, RewardFlyPlan::SpriteCountForGold(500));
    EXPECT_EQ(all[1].Target, FlyTarget::Heart());
    EXPECT_EQ(all[2].Target, FlyTarget::Item(DiruItemType::Split));
    EXPECT_EQ(all[2].SpriteCount, 2);
    EXPECT_EQ(all[3].SpriteCount, 1) << "a count of none still flies one";
    // Missing pictures and a missing icon lookup are accepted and give no flights.
    EXPECT_EQ(OtterRaceRewardFlyRequests::For(reward, nullptr, nullptr, nullptr).size(), 0u);
    EXPECT_TRUE(OtterRaceRewardFlyRequests::For({}, coin, coin, itemIcon).empty());
}

class OtterRaceBoardCardTest : public CanvasTest
{
protected:
    UiRect& screen = Canvas::Create("Screen").GetRect();
};

TEST_F(OtterRaceBoardCardTest, ThePlaceHangsOverTheFrameInFrontOfIt)
{
    const SceneObject& card = OtterRace::OtterRaceBoardCard::Build(screen, 1, {176, 250}).Object();
    const Ref<UiRect> frame = card.Find<UiRect>("Frame");
    for (const char* part : {"Place", "Medal", "Rank"})
    {
        const Ref<UiRect> rect = card.Find<UiRect>(part);
        EXPECT_TRUE(rect->WorldRect().Overlaps(frame->WorldRect())) << part;
        // Siblings are drawn in order, so a higher index means in front of the frame.
        EXPECT_GT(rect->Object().SiblingIndex(), frame->Object().SiblingIndex()) << part << " is drawn under the frame";
    }
}

TEST_F(OtterRaceBoardCardTest, AnUnnamedPlayerIsYouInTheLanguageShownAndARivalKeepsTheirName)
{
    OtterRace::OtterRaceBoardCard& card = OtterRace::OtterRaceBoardCard::Build(screen, 0, {176, 250});
    const Ref<Label> name = card.Object().Find<Label>("Name");
    LocalizeInitializer::Initialized();
    // An empty name on the player's card shows the localized word, which must follow a change of
    // language without another Bind.
    card.Bind({.IsPlayer = true}, nullptr, "");
    EXPECT_EQ(name->Text(), "You");
    LocalizeProvider::ApplyLocale("ko");
    EXPECT_EQ(name->Text(), "나");

    // Binding a rival to the same card has to drop the localized text. Otherwise the next change
    // of language would write "You" over "Reef".
    card.Bind({.Lane = 1, .Name = "Reef"}, nullptr, "");
    LocalizeProvider::ApplyLocale("en");
    EXPECT_EQ(name->Text(), "Reef");
}
} // namespace
} // namespace Pourwell
