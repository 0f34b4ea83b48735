/*
 * Puts cells into a 600 by 400 box and checks the rectangles that row, column and grid layouts
 * give them. Changes take effect on the next step, or at once through an explicit rebuild, and
 * most expected numbers follow from the box's size, the padding and the spacing.
 */
#include "canvas_fixture.h"
#include "engine/canvas/label.h"
#include "engine/canvas/layout_groups.h"

namespace Pourwell
{
class LayoutTest : public CanvasFixture
{
protected:
    UiRect& AddCell(Vec2 size) { return box.CreateChild("Cell").SetSizeDelta(size); }

    /// Its lower left corner is the screen's.
    UiRect& box = root.CreateChild("Box").Place(Anchor::BottomLeft, {}, {600, 400});
};

TEST_F(LayoutTest, ARowSkipsHiddenAndIgnoredChildrenAndLeavesThemAloneBetweenChanges)
{
    box.Add<RowLayout>(StackOptions{.spacing = 20});
    UiRect& first = AddCell({100, 50});
    UiRect& second = AddCell({200, 100});
    AddCell({999, 999}).Add<LayoutElement>().SetIgnoreLayout(true);
    Step();
    // The row is 100 + 20 + 200 = 320 wide and centred, so it starts at (600 - 320) / 2 = 140 and
    // the second cell at 260. Each cell is centred in height by itself: (400 - 50) / 2 = 175.
    EXPECT_TRUE(IsNear(first.ScreenRect(), {140, 175, 100, 50}));
    EXPECT_TRUE(IsNear(second.ScreenRect(), {260, 150, 200, 100}));

    // Moving a child by hand does not trigger the layout, so the value survives the step. Hiding
    // its neighbour does, and the cell left alone is centred at (600 - 200) / 2 = 200.
    second.SetAnchoredX(7);
    Step();
    EXPECT_EQ(second.AnchoredPosition().x, 7);

    first.SetActive(false);
    Step();
    EXPECT_TRUE(IsNear(second.ScreenRect(), {200, 150, 200, 100}));
}

TEST_F(LayoutTest, SpareRoomGoesToFlexibleChildrenAndShortRoomShrinksTowardsTheMinimum)
{
    box.Add<RowLayout>(
        StackOptions{.padding = Insets::All(50), .width = ChildSize::Preferred, .height = ChildSize::Fill});
    UiRect& fixed = AddCell({});
    fixed.Add<LayoutElement>().SetMinWidth(100).SetPreferredWidth(200);
    UiRect& flexible = AddCell({});
    flexible.Add<LayoutElement>().SetPreferredWidth(100).SetFlexibleWidth(1);
    Step();
    // The padding leaves 500. The preferred widths take 200 + 100, and the spare 200 all goes to
    // the flexible cell, which becomes 300 wide and starts at 50 + 200.
    EXPECT_TRUE(IsNear(flexible.ScreenRect(), {250, 50, 300, 300}));

    box.SetWidth(300);
    Step();
    // Now 200 is left, halfway between the minimum total of 100 and the preferred 300. Each cell
    // therefore gets half of its own range: 100 + 50 and 0 + 50.
    EXPECT_EQ(fixed.Width(), 150);
    EXPECT_EQ(flexible.Width(), 50);
}

TEST_F(LayoutTest, NestedFittersFollowWrappedTextInOneRebuild)
{
    box.Add<ColumnLayout>(StackOptions{.spacing = 10});
    box.Add<SizeFitter>(Fit::Height);
    AddCell({100, 70});
    UiRect& bubble = AddCell({300, 0});
    bubble.Add<ColumnLayout>(
        StackOptions{.padding = Insets::All(20), .width = ChildSize::Fill, .height = ChildSize::Preferred});
    bubble.Add<SizeFitter>(Fit::Height);
    Label& label = bubble.CreateChild("Text").Add<Label>("Hi", 40.0f);

    // One call has to settle the text, the bubble around it and then the box, as each height
    // depends on the one inside it.
    UiLayout::Rebuild(box.Object());
    const float line = label.GetRect().Height();
    EXPECT_GT(line, 35);
    // The first cell, the spacing, the bubble's padding of 20 above and below, and the text.
    EXPECT_FLOAT_EQ(box.Height(), 70 + 10 + 40 + line);

    label.SetText("This sentence is too long for one line");
    Step();
    EXPECT_GE(label.LaidOut().LineCount(), 3);
    EXPECT_FALSE(label.LaidOut().Overflows());
    EXPECT_FLOAT_EQ(box.Height(), 70 + 10 + 40 + label.PreferredHeight());
}

TEST_F(LayoutTest, AGridWrapsAtItsWidth)
{
    // Three columns fit exactly, 3 * 180 + 2 * 30 = 600, so five cells make two rows with a height
    // of 2 * 100 + 10 = 210. The fifth is second in the lower row, at 180 + 30 = 210.
    box.Add<GridLayout>(GridOptions{.cellSize = {180, 100}, .spacing = {30, 10}});
    box.Add<SizeFitter>(Fit::Height);
    for (int cell = 0; cell < 4; ++cell)
        AddCell({});
    const UiRect& fifth = AddCell({});
    Step();
    EXPECT_EQ(box.Height(), 210);
    EXPECT_TRUE(IsNear(fifth.ScreenRect(), {210, 0, 180, 100}));
}
} // namespace Pourwell
