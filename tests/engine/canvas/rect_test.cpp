/*
 * Checks how rectangles resolve their anchors, offsets and parents into screen pixels. Sizes and
 * anchored positions are in canvas units, which equal pixels at 1080 by 1920; after a change of
 * screen size a Step has to run before the new layout is read.
 */
#include "canvas_fixture.h"
#include "engine/render/screen.h"

namespace Pourwell
{
using UiRectTest = CanvasFixture;

TEST_F(UiRectTest, FollowsItsAnchorsWhenTheScreenExpands)
{
    const UiRect& corner = root.CreateChild("Corner").Place(Anchor::TopRight, {-20, -40}, {200, 100});
    const UiRect& inset = root.CreateChild("Inset").Stretch({10, 20, 30, 40});
    // The corner's right edge is 1080 - 20 = 1060 and its top 1920 - 40 = 1880, so it starts at
    // (860, 1780). The insets run left, bottom, right, top.
    EXPECT_TRUE(IsNear(corner.ScreenRect(), {860, 1780, 200, 100}));
    EXPECT_TRUE(IsNear(inset.ScreenRect(), {10, 20, 1040, 1860}));

    Screen::SetSize(540, 1200);
    Step();
    // The smaller ratio wins: 540 / 1080 = 0.5 against 1200 / 1920 = 0.625. The root then grows to
    // 1200 / 0.5 = 2400 units in height instead of cropping its width.
    EXPECT_EQ(canvas.ScaleFactor(), 0.5f);
    EXPECT_EQ(root.Size(), (Vec2{1080, 2400}));
    EXPECT_TRUE(IsNear(corner.ScreenRect(), {430, 1130, 100, 50}));

    Screen::SetSize(1000, 960);
    Step();
    EXPECT_EQ(root.Size(), (Vec2{2000, 1920}));
    EXPECT_EQ(inset.Size(), (Vec2{1960, 1860}));
}

TEST_F(UiRectTest, WorldPositionsAndScreenPointsBecomeAnchoredPositions)
{
    UiRect& panel = root.CreateChild("Panel").Place({100, 0}, {400, 400});
    panel.Object().SetLocalScale(2.0f);
    UiRect& child = panel.CreateChild("Child").Place(Anchor::BottomLeft, {}, {50, 50});

    child.Object().SetPosition({640, 960});
    // Scaled by 2 the panel covers 800 pixels, with its lower left at (240, 560). The child is 400
    // pixels from there, which is 200 of the panel's units.
    EXPECT_EQ(child.AnchoredPosition(), (Vec2{200, 200}));
    EXPECT_EQ(child.AnchoredPositionAt({240, 560}), (Vec2{0, 0}));

    child.Object().SetParent(root.Object(), Keep::World);
    EXPECT_TRUE(IsNear(child.ScreenRect(), {640, 960, 100, 100}));
}

TEST_F(UiRectTest, ARootCanvasPutUnderAnotherCoversItsParent)
{
    Screen::SetSize(540, 960);
    Step();
    Canvas& popup = Canvas::Create("Popup");
    popup.Object().SetParent(root.Object());
    EXPECT_FALSE(popup.IsRoot());
    EXPECT_TRUE(IsNear(popup.GetRect().ScreenRect(), {0, 0, 540, 960}));
    // The size stays in canvas units, twice the pixels at a scale of 0.5.
    EXPECT_EQ(popup.GetRect().Size(), (Vec2{1080, 1920}));
}
} // namespace Pourwell
