/*
 * Checks the functions that turn race and reward values into what the screens show: bar fills,
 * labels, skin names and reward entries. Plain values go in and the results are compared directly,
 * so no scene or service is set up. The inputs lean on the edges: counts past the goal, a goal of
 * zero and empty lists.
 */
#include "events/ded_ozava/ui/ded_ozava_reward_slots.h"
#include "events/ded_ozava/ui/ded_ozava_ui.h"

#include <gtest/gtest.h>

namespace Pourwell::DedOzava
{
namespace
{
using namespace DedOzavaUiPresenter;

TEST(DedOzavaUiPresenter, TheMilestoneBarReachesEachChestAtItsWins)
{
    const std::vector thresholds{3, 5, 7, 10};
    const std::vector positions{0.1f, 0.4f, 0.7f, 1.0f};
    // The fill runs straight between neighbouring chests and starts from 0 at no wins: two of the
    // first three wins give 2/3 of 0.1, and 6, halfway from 5 to 7, gives 0.55.
    EXPECT_NEAR(MilestoneFill(2, thresholds, positions), 0.1f * 2.0f / 3.0f, 1e-4f);
    EXPECT_NEAR(MilestoneFill(3, thresholds, positions), 0.1f, 1e-4f);
    EXPECT_NEAR(MilestoneFill(6, thresholds, positions), 0.55f, 1e-4f);
    EXPECT_NEAR(MilestoneFill(12, thresholds, positions), 1.0f, 1e-4f);
    EXPECT_EQ(MilestoneFill(4, {}, positions), 0.0f);
}

TEST(DedOzavaUiPresenter, FishAndSkinsReadAsTheRaceShowsThem)
{
    EXPECT_EQ(FishFill(7, 5), 1.0f);
    EXPECT_EQ(FishFill(3, 0), 0.0f);
    EXPECT_EQ(FishLabel(-1, 5), "0/5");
    const std::vector<std::string> skins{"Ded Ozava/DedOzava_Beige", "Ded Ozava/DedOzava_Blue"};
    EXPECT_EQ(PlayerSkin("Blue", skins, "fallback"), "Ded Ozava/DedOzava_Blue");
    EXPECT_EQ(PlayerSkin("", skins, "fallback"), "fallback");
    EXPECT_EQ(RivalSkins(skins, skins[0]), std::vector{skins[1]});
    EXPECT_EQ(RivalSkin("Giddy Goby", skins), RivalSkin("Giddy Goby", skins));
    EXPECT_EQ(*RivalSkin("", skins), skins[2166136261u % 2]);
    EXPECT_FALSE(RivalSkin("Giddy Goby", {}).has_value());
}

TEST(DedOzavaRewardContent, AMilestoneListsGoldHeartsAndItemsInThatOrder)
{
    // The Split item has an amount of 0 and gets no entry, which is why three entries come out and
    // not four.
    const Reward reward{.Gold = 1500,
                        .UnlimitedHeartMinutes = 120,
                        .Items = {{Core::DiruItemType::Vacuum, 3}, {Core::DiruItemType::Split, 0}}};
    const std::vector<DedOzavaRewardEntry> entries = DedOzavaRewardContent::Compose(reward);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].Label, "1,500");
    EXPECT_EQ(entries[1].Label, "2h");
    EXPECT_EQ(entries[2].Label, "x3");
    EXPECT_EQ(DedOzavaRewardContent::HeartLabel(90), "90m");
    EXPECT_EQ(DedOzavaRewardContent::HeartLabel(60), "1h");
}
} // namespace
} // namespace Pourwell::DedOzava
