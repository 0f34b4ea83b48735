/*
 * Checks that UiReachScreenTop stretches a bar's backing from the bar up past the top of the
 * screen, by the same margin with a notch or without. BarBacking builds the bar inside the safe
 * area, and the tests read the result after two frames.
 */
#include "engine/render/screen.h"
#include "support/engine/canvas_test.h"
#include "ui/kit/kit.h"
#include "ui/ui_safe_area.h"

namespace Pourwell
{
namespace
{
class UiReachScreenTopTest : public CanvasTest
{
protected:
    /// A bar at the top of the safe area, and its backing, which rises past its top by the margin.
    UiRect& BarBacking()
    {
        UiRect& root = Canvas::Create("Screen", 10).GetRect();
        UiRect& bar = Kit::Node(Kit::SafeArea(root), "Bar", {}).StretchAcross(1, 0, 200);
        _bar = bar;
        // The negative top inset already lifts the backing by the margin above the bar, which is
        // enough where the safe area reaches the screen's top.
        UiRect& back = Kit::Fill(bar, "Back", {0, 0, 0, -Margin});
        back.Add<UiReachScreenTop>(Margin);
        return back;
    }

    static constexpr float Margin = 40.0f;
    Ref<UiRect> _bar;
};

TEST_F(UiReachScreenTopTest, TheBackingOfABarBelowANotchRisesPastTheScreensTop)
{
    Screen::SetSize(540, 1170);
    // The notch takes 1170 - 1110 = 60 pixels, or 120 units here, which the backing has to cover
    // on top of its margin of 40.
    Screen::SetSafeArea(Rect::FromMinMax({0, 24}, {540, 1110}));
    const UiRect& back = BarBacking();
    Step(2);
    EXPECT_NEAR(back.ScreenRect().YMax(), 1170.0f + Margin / 2, 0.5f) << "at half a pixel a unit";
    EXPECT_NEAR(back.ScreenRect().y, _bar->ScreenRect().y, 0.01f) << "its lower edge stays the bar's";

    Screen::SetSafeArea(Rect::FromMinMax({}, Screen::Size()));
    Step(2);
    EXPECT_NEAR(back.ScreenRect().YMax(), 1170.0f + Margin / 2, 0.5f) << "without the notch";
    // The offset must shrink back to the margin and not keep the extra height added for the notch.
    EXPECT_FLOAT_EQ(back.OffsetMax().y, Margin);
}

TEST_F(UiReachScreenTopTest, AtTheReferenceTheBackingKeepsItsMargin)
{
    const UiRect& back = BarBacking();
    Step(2);
    EXPECT_FLOAT_EQ(back.OffsetMax().y, Margin);
    EXPECT_FLOAT_EQ(back.ScreenRect().YMax(), 1920.0f + Margin);
}
} // namespace
} // namespace Pourwell
