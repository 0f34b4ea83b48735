/*
 * Checks the burst that throws reward icons out of a chest onto their tiles and then pops the
 * labels. Prepare gathers the icons at the chest at zero size, Play sends them out one after
 * another, the icons float once the labels are in, and Stop puts them back in place. The tests
 * step the clock to moments between these stages.
 */
#include "engine/canvas/canvas.h"
#include "events/endless_treasure/ui/endless_treasure_reward_burst.h"
#include "support/engine/canvas_test.h"

namespace Pourwell::EndlessTreasure
{
namespace
{
class EndlessTreasureRewardBurstTest : public CanvasTest
{
protected:
    EndlessTreasureRewardBurstTest()
    {
        UiRect& origin = root.CreateChild("Chest").Place({0, 300}, {200, 200});
        std::vector<Ref<UiRect>> icons;
        std::vector<Ref<UiRect>> labels;
        for (int i = 0; i < 4; ++i)
        {
            UiRect& tile = root.CreateChild("Tile" + std::to_string(i)).Place({-300.0f + 200.0f * i, -200}, {150, 150});
            icons.emplace_back(tile.CreateChild("Icon").Place({0, 20}, {100, 100}));
            labels.emplace_back(tile.CreateChild("Label").Place({0, -60}, {100, 40}));
        }
        burst = root.Add<EndlessTreasureRewardBurst>(origin, icons, labels, EndlessTreasureRewardBurst::Settings{});
    }

    // The icons sit inside their tiles and the chest directly under the root, so anchored
    // positions cannot be compared with each other. Screen points can.
    Vec2 OnScreen(const UiRect& rect) const { return rect.LocalToScreen({}); }

    UiRect& root = Canvas::Create("Screen").GetRect();
    Ref<EndlessTreasureRewardBurst> burst;
};

TEST_F(EndlessTreasureRewardBurstTest, TheIconsLeaveTheChestOneAfterAnotherAndTheLabelsPopAfterTheLast)
{
    // Taken before Prepare, which moves the icons away from their places.
    const Vec2 home = burst->Icons()[2]->AnchoredPosition();
    burst->Prepare();
    for (const Ref<UiRect>& icon : burst->Icons())
    {
        EXPECT_EQ(icon->Object().LocalScale().x, 0.0f);
        EXPECT_NEAR((OnScreen(*icon) - OnScreen(*burst->Origin())).Length(), 0.0f, 0.5f);
    }

    burst->Play();
    EXPECT_TRUE(burst->IsBursting());
    // The third lands at 0.16 + 0.45 s; the labels wait for the fourth, at 0.69 s.
    RunFor(0.62);
    EXPECT_NEAR((burst->Icons()[2]->AnchoredPosition() - home).Length(), 0.0f, 1.0f);
    EXPECT_EQ(burst->Labels()[0]->Object().LocalScale().x, 0.0f);
    // The last label has popped by 0.69 + 3 x 0.08 + 0.2 s.
    RunFor(0.55);
    // The two runs add up to 1.17 s, just past the last label at 1.13 s.
    EXPECT_FALSE(burst->IsBursting());
    EXPECT_TRUE(burst->IsFloating());
    EXPECT_FLOAT_EQ(burst->Labels()[3]->Object().LocalScale().x, 1.0f);

    RunFor(0.6);
    burst->Stop();
    EXPECT_FALSE(burst->IsFloating());
    // Compared exactly, unlike the landing above: Stop must leave nothing of the floating offset
    // behind.
    EXPECT_EQ(burst->Icons()[2]->AnchoredPosition(), home);
}
} // namespace
} // namespace Pourwell::EndlessTreasure
