/*
 * Checks the fish counter of the stage's HUD, the row of fish on the cleared screen and the
 * swimming motion of a fish icon. The counter is given a total and a caught count by Show;
 * PlayCatch then sends a fish through the world, and its slot changes sprite when the fish lands.
 * The tests step the frames themselves, so they can look at states in the middle of a jump or a
 * pop.
 */
#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "events/ded_ozava/ui/ded_ozava_clear_fish.h"
#include "events/ded_ozava/ui/ded_ozava_fish_counter.h"
#include "support/engine/canvas_test.h"
#include "ui/kit/kit.h"

namespace Pourwell::DedOzava
{
namespace
{
class DedOzavaFishCounterTest : public CanvasTest
{
protected:
    std::vector<Ref<Image>> Slots() const
    {
        std::vector<Ref<Image>> slots;
        for (int i = 0; i < DedOzavaFishCounter::SlotCount; ++i)
            slots.push_back(counter.Object().Find<Image>("Slot" + std::to_string(i)));
        return slots;
    }

    // A slot counts when it is both visible and wearing the caught sprite, so a hidden counter
    // gives 0 whatever its sprites are.
    int CaughtSlots() const
    {
        int caught = 0;
        for (const Ref<Image>& slot : Slots())
            caught += slot->Object().IsActiveInHierarchy() && slot->GetSprite() == counter.CaughtSprite() ? 1 : 0;
        return caught;
    }

    // Members are initialised in the order they are declared, so root has to stand before the
    // counter that is created on it.
    UiRect& root = Canvas::Create("Hud").GetRect();
    DedOzavaFishCounter& counter = DedOzavaFishCounter::Create(root);
    SceneObject& world = SceneObject::Create("World");
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
};

TEST_F(DedOzavaFishCounterTest, ItShowsNoMoreSlotsThanItHasAndHidesWithoutFish)
{
    // Five fish are asked for and Total comes back as 3; the caught count of 1 is kept.
    counter.Show(5, 1);
    EXPECT_EQ(counter.Total(), 3);
    EXPECT_EQ(CaughtSlots(), 1);
    EXPECT_TRUE(counter.Object().IsActiveInHierarchy());
    counter.Show(0, 0);
    EXPECT_FALSE(counter.Object().IsActiveInHierarchy());
}

/// Whether one rectangle lies wholly within another.
bool Within(const Rect& inner, const Rect& outer)
{
    // Edges that touch still count as within.
    return inner.x >= outer.x && inner.y >= outer.y && inner.XMax() <= outer.XMax() && inner.YMax() <= outer.YMax();
}

TEST(DedOzavaFishCounterLayoutTest, ItsFishLieInItsPillAndThePillInTheCornerSlotThatHoldsIt)
{
    // As the stage's HUD holds it: a slot under the buttons on the right, its own right edge near the screen's.
    UiRect& hud = Canvas::Create("Hud").GetRect();
    UiRect& slot = Kit::Node(hud, "FeatureSlot", {{-24, -156}, {330, 64}, Anchor::TopRight});
    // With its pivot in the top right corner the slot reaches 330 to the left and 64 down from its
    // position, so it stays on the screen.
    slot.SetPivot(Anchor::TopRight);
    DedOzavaFishCounter& counter = DedOzavaFishCounter::Create(slot);
    counter.Show(DedOzavaFishCounter::SlotCount, 0);

    const Rect pill = UiRect::Of(counter.Object()).ScreenRect();
    EXPECT_TRUE(Within(pill, slot.ScreenRect()));
    for (int i = 0; i < DedOzavaFishCounter::SlotCount; ++i)
    {
        const Ref<Image> fish = counter.Object().Find<Image>("Slot" + std::to_string(i));
        ASSERT_TRUE(fish);
        EXPECT_TRUE(Within(UiRect::Of(fish->Object()).ScreenRect(), pill)) << "fish " << i;
    }
}

TEST_F(DedOzavaFishCounterTest, ACaughtFishJumpsToItsSlotWhichFillsWhenItLands)
{
    counter.Show(2, 0);
    counter.PlayCatch(world, {1.0f, -2.0f}, Core::ColorType::Red, &camera);
    // Shown counts the catch at once, but the sprite waits for the landing. In between, Shown is 1
    // while no slot looks caught.
    EXPECT_EQ(counter.Shown(), 1);
    EXPECT_EQ(counter.Flying(), 1);
    EXPECT_EQ(CaughtSlots(), 0);
    ASSERT_EQ(world.Children().size(), 1u);
    const Ref<SceneObject> fish = *world.Children().front();
    EXPECT_EQ(fish->Name(), "DedOzavaJumpFish");

    // The extra 0.1 seconds carry the run past the landing. The reference to the fish then tests
    // false because its object is destroyed.
    RunFor(DedOzavaFishCounter::JumpDuration + 0.1);
    EXPECT_FALSE(fish);
    EXPECT_EQ(counter.Flying(), 0);
    EXPECT_EQ(CaughtSlots(), 1);

    // Without a camera the slot fills at once; past the last slot nothing happens.
    counter.PlayCatch(world, {}, Core::ColorType::Blue, nullptr);
    EXPECT_EQ(CaughtSlots(), 2);
    // Both fish of the total of 2 are already shown, so this catch starts no jump even with a
    // camera.
    counter.PlayCatch(world, {}, Core::ColorType::Blue, &camera);
    EXPECT_EQ(counter.Shown(), 2);
    EXPECT_EQ(counter.Flying(), 0);
}

TEST_F(DedOzavaFishCounterTest, HidingTakesTheFishStillInTheAir)
{
    counter.Show(3, 0);
    counter.PlayCatch(world, {}, Core::ColorType::Green, &camera);
    // The flying fish is a child of the world, not of the counter, so hiding the counter's own
    // object would not take it along.
    counter.Hide();
    Step();
    EXPECT_TRUE(world.Children().empty());
    EXPECT_EQ(counter.Flying(), 0);
}
TEST_F(DedOzavaFishCounterTest, TheClearedRowCentresItsFishAndPopsThemInOneAfterAnother)
{
    DedOzavaClearFish& row = DedOzavaClearFish::Create(root);
    row.Bind(0);
    EXPECT_FALSE(row.Object().IsActiveInHierarchy());

    row.Bind(2);
    EXPECT_TRUE(row.Object().IsActiveInHierarchy());
    const auto& icons = row.Icons();
    // The icons stand 110 apart around the middle: two lie at -55 and 55, three at -110, 0 and
    // 110.
    EXPECT_FLOAT_EQ(icons[0]->AnchoredPosition().x, -55.0f);
    EXPECT_FLOAT_EQ(icons[1]->AnchoredPosition().x, 55.0f);
    EXPECT_FALSE(icons[2]->Object().IsActiveSelf());
    EXPECT_EQ(icons[1]->Object().LocalScale().x, 0.0f);
    RunFor(DedOzavaClearFish::PopDelay + 0.05);
    // The first is popping, the second waits for its turn.
    EXPECT_GT(icons[0]->Object().LocalScale().x, 0.0f);
    EXPECT_EQ(icons[1]->Object().LocalScale().x, 0.0f);
    // Together with the run before, this ends 0.05 seconds after the second fish has finished its
    // pop.
    RunFor(DedOzavaClearFish::PopInterval + DedOzavaClearFish::PopDuration);
    EXPECT_FLOAT_EQ(icons[0]->Object().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(icons[1]->Object().LocalScale().x, 1.0f);

    // Five are cut to the three icons there are, so the first lies at -110; five centred fish
    // would start at -220.
    row.Bind(5);
    EXPECT_FLOAT_EQ(icons[0]->AnchoredPosition().x, -110.0f);
    EXPECT_TRUE(icons[2]->Object().IsActiveSelf());
}

TEST_F(DedOzavaFishCounterTest, ASwimmingFishStaysNearItsRestAndGoesBackWhenStopped)
{
    UiRect& icon = root.CreateChild("Row").CreateChild("Holder").CreateChild("Icon").Place({30, 40}, {50, 50});
    auto& swim = icon.Add<DedOzavaFishSwim>();
    float farthest = 0.0f;
    for (int frame = 0; frame < 120; ++frame)
    {
        Step();
        farthest = std::max(farthest, (icon.AnchoredPosition() - Vec2{30, 40}).Length());
        EXPECT_LE(std::abs(icon.Object().LocalRotation()), 3.0f);
    }
    EXPECT_GT(farthest, 2.0f);
    // The bound is the corner of a sway of 8 along one axis and 5 along the other, the root of 89
    // or about 9.43, with a little room for rounding.
    EXPECT_LE(farthest, std::sqrt(8.0f * 8.0f + 5.0f * 5.0f) + 0.01f);
    // Disabling the swim puts back place and rotation at once; no frame is stepped before the
    // checks.
    swim.SetEnabled(false);
    EXPECT_EQ(icon.AnchoredPosition(), swim.Rest());
    EXPECT_EQ(icon.Object().LocalRotation(), 0.0f);
}
} // namespace
} // namespace Pourwell::DedOzava
