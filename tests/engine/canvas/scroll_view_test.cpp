/*
 * Plays drags, taps and wheel turns on a list and reads back how far its content has moved. The
 * fixture shows 800 units of a content 4800 high, so there are 4000 to scroll, and Scrolled grows
 * from 0 at the top. Motion goes on after a release, so the tests run time forward before they
 * look at where the list came to rest.
 */
#include "canvas_fixture.h"
#include "engine/canvas/scroll_view.h"

namespace Pourwell
{
class ScrollViewTest : public CanvasFixture
{
protected:
    float Scrolled() const { return content.AnchoredPosition().y; }

    ScrollView& view = ScrollView::Build(root.CreateChild("List").Place({}, {600, 800}));
    // Initialised from the view, so it has to stay declared after it.
    UiRect& content = view.Content()->SetHeight(4800);
};

TEST_F(ScrollViewTest, AFlingCoastsToRestAndATouchStopsIt)
{
    Drag(ScreenCenter, ScreenCenter + Vec2{0, 200});
    const float atRelease = Scrolled();
    RunFor(6);
    EXPECT_GT(Scrolled(), atRelease + 300);
    EXPECT_EQ(view.Velocity(), Vec2{});

    Drag(ScreenCenter, ScreenCenter + Vec2{0, 200});
    Send(PointerPressed{ScreenCenter});
    const float atTouch = Scrolled();
    RunFor(1);
    EXPECT_EQ(Scrolled(), atTouch);
}

TEST_F(ScrollViewTest, ATapThatCatchesACoastingListClicksNothingInIt)
{
    AddButton(content, "row", {}, {600, 4800});
    // The overlay is a child of the view itself and not of its content, so it stays in place while
    // the rows move.
    const Button& overlay = AddButton(*UiRect::TryOf(view.Object()), "overlay", {0, 300});
    Drag(ScreenCenter, ScreenCenter + Vec2{0, 200});
    RunFor(0.05f);
    // Just after the release the list is still fast, so this tap is spent on stopping it and the
    // row under it is not clicked.
    Tap(ScreenCenter);
    EXPECT_EQ(TakeTrace(), "");
    EXPECT_EQ(view.Velocity(), Vec2{});

    Tap(ScreenCenter);
    EXPECT_EQ(TakeTrace(), "row");
    // What lies over the list does not move with it.
    Drag(ScreenCenter, ScreenCenter + Vec2{0, 200});
    RunFor(0.05f);
    Tap(overlay);
    EXPECT_EQ(TakeTrace(), "overlay");
    Drag(ScreenCenter, ScreenCenter + Vec2{0, 200});
    RunFor(3);
    // After three seconds the list still creeps, but too slowly for a tap to count as catching it,
    // so the row is clicked.
    ASSERT_GT(view.Velocity().Length(), 0.0f);
    Tap(ScreenCenter);
    EXPECT_EQ(TakeTrace(), "row");
}

TEST_F(ScrollViewTest, ItResistsPastItsEndAndSpringsBackWhileTheGameIsFrozen)
{
    // The spring back has to run on unscaled time, or the list would hang past its end while the
    // game is paused.
    Time::SetScale(0);
    Send(PointerPressed{ScreenCenter});
    MovePointer(ScreenCenter - Vec2{0, 300}, 10);
    EXPECT_LT(Scrolled(), -50);
    // Pulling 300 past the top moves the content by less than 200, which is the resistance.
    EXPECT_GT(Scrolled(), -200);
    Send(PointerReleased{ScreenCenter});
    RunFor(2);
    EXPECT_NEAR(Scrolled(), 0, 0.01);

    view.SetEdges(ScrollEdges::Clamped);
    Drag(ScreenCenter, ScreenCenter - Vec2{0, 300});
    EXPECT_NEAR(Scrolled(), 0, 0.01);
}

TEST_F(ScrollViewTest, PositionsRunFromTheBottomAndShortContentRestsAtTheTop)
{
    EXPECT_FLOAT_EQ(view.NormalizedPosition(), 1);
    view.SetNormalizedPosition(0.25f);
    // A quarter of the way up from the bottom leaves three quarters of the 4000 above: 3000.
    EXPECT_FLOAT_EQ(Scrolled(), 3000);

    view.Scrolled.Add([this] { trace = "scrolled"; });
    // The wheel carries no position, so the pointer is first put over the list.
    Send(PointerMoved{ScreenCenter});
    Send(WheelTurned{{0, -100}});
    EXPECT_FLOAT_EQ(view.NormalizedPosition(), 0);
    EXPECT_EQ(TakeTrace(), "scrolled");
    Step();
    EXPECT_EQ(trace, "");

    // Content shorter than the view has nothing to scroll. It returns to the top, not to the
    // bottom where it was.
    content.SetHeight(300);
    RunFor(2);
    EXPECT_NEAR(Scrolled(), 0, 0.01);
}

TEST_F(ScrollViewTest, ACarouselInsideKeepsOnlyItsOwnDirection)
{
    UiRect& band = content.CreateChild("Carousel").StretchAcross(1, 0, 800);
    UiRect& cards = ScrollView::Build(band, Axis::Horizontal).Content()->SetWidth(3000);
    Drag(ScreenCenter, ScreenCenter + Vec2{10, 200});
    EXPECT_GT(Scrolled(), 100);
    EXPECT_EQ(cards.AnchoredPosition().x, 0);

    // Brings the carousel back under the pointer and puts the list at exactly 0 for the last
    // check.
    view.SetNormalizedPosition(1);
    Drag(ScreenCenter, ScreenCenter + Vec2{-200, 10});
    EXPECT_LT(cards.AnchoredPosition().x, -100);
    EXPECT_EQ(Scrolled(), 0);
}
} // namespace Pourwell
