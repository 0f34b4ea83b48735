/*
 * Checks how a later board waits for the earlier ones in its slot before it starts. FakePresenter
 * stands in for an earlier board: the fixture hands pointers to such boards to the waiter, Finish
 * ends one of them, and the tests then read the counts of starts and yields. Time is moved on with
 * RunFor, so what happens within a call can be told from what needs the hand-off delay or the
 * fade.
 */
#include "engine/canvas/canvas.h"
#include "support/engine/canvas_test.h"
#include "ui/clear_slot_waiter.h"

namespace Pourwell
{
namespace
{
/// An earlier board that presents until it is told to finish.
class FakePresenter final : public IClearSlotPresenter
{
public:
    explicit FakePresenter(UiRect& root) : root(root), fade(root.Add<GroupAlpha>()) {}

    bool IsPresenting() const override { return presenting; }
    bool IsVisible() const override { return root.Object().IsActiveSelf(); }
    void YieldSlot(float duration) override
    {
        // Counted apart from the fade, so a test can tell a board that was asked to yield from one
        // that was left alone.
        ++yields;
        YieldClearSlot(root, &fade, duration);
    }

    void Finish()
    {
        // Cleared before the event is raised, so a listener that asks IsPresenting from within
        // Completed already gets false.
        presenting = false;
        Completed.Raise();
    }

    UiRect& root;
    GroupAlpha& fade;
    bool presenting = true;
    int yields = 0;
};

class ClearSlotWaiterTest : public CanvasTest
{
protected:
    UiRect& Board(std::string name) { return screen.CreateChild(std::move(name)).Place({}, {600.0f, 300.0f}); }

    void Wait(std::vector<IClearSlotPresenter*> earlier)
    {
        waiter.WaitThenStart(earlier, &laterFade, [this] { ++starts; });
    }

    // Members are initialised in order of declaration: Board needs screen, and the fade and the
    // waiter need later, so this order must be kept.
    UiRect& screen = Canvas::Create("Screen").GetRect();
    UiRect& later = Board("Later");
    GroupAlpha& laterFade = later.Add<GroupAlpha>();
    ClearSlotWaiter& waiter = later.Add<ClearSlotWaiter>();
    int starts = 0;
};

TEST_F(ClearSlotWaiterTest, StartsAtOnceAfterABoardThatWasBoundHidden)
{
    FakePresenter hidden(Board("Hidden"));
    hidden.root.Object().SetActive(false);
    // Nothing is left to wait for, so the start must come within Wait itself, without any RunFor.
    hidden.presenting = false;
    Wait({&hidden});
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(hidden.yields, 0);
    EXPECT_FLOAT_EQ(laterFade.Alpha(), 1.0f);
}

TEST_F(ClearSlotWaiterTest, WaitsForEachPresenterInTurnThenHandsOffToTheVisibleOnes)
{
    FakePresenter first(Board("First"));
    FakePresenter second(Board("Second"));
    Wait({&first, &second});
    first.Finish();
    // The second board still presents, so a whole second after the first one's end brings no
    // start.
    RunFor(1.0);
    EXPECT_EQ(starts, 0);
    second.Finish();
    EXPECT_EQ(starts, 0) << "the hand-off delay lets the earlier boards stay";
    RunFor(IClearSlotPresenter::HandOffDelay + 0.05);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(first.yields, 1);
    EXPECT_EQ(second.yields, 1);
    RunFor(IClearSlotPresenter::FadeDuration + 0.1);
    EXPECT_FALSE(first.IsVisible());
    EXPECT_FLOAT_EQ(first.fade.Alpha(), 1.0f) << "full alpha again for the next binding";
    EXPECT_FLOAT_EQ(laterFade.Alpha(), 1.0f);
    // A repeated Completed after the start must not start the later board again.
    first.Completed.Raise();
    RunFor(1.0);
    EXPECT_EQ(starts, 1);
}

TEST_F(ClearSlotWaiterTest, ACancelledWaiterIsNotStartedByTheEarlierEnd)
{
    FakePresenter earlier(Board("Earlier"));
    Wait({&earlier});
    waiter.Cancel();
    earlier.Finish();
    RunFor(1.0);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(earlier.yields, 0);
    EXPECT_FALSE(earlier.Completed.HasSubscribers());
}

TEST_F(ClearSlotWaiterTest, YieldingWithoutDurationHidesInTheSameFrameAndAHiddenBoardStaysAsItIs)
{
    FakePresenter earlier(Board("Earlier"));
    earlier.YieldSlot(0.0f);
    EXPECT_FALSE(earlier.IsVisible());
    // The board is already hidden, so even a duration of 0.25 starts no fade and the alpha stays
    // at 1.
    EXPECT_FALSE(YieldClearSlot(earlier.root, &earlier.fade, 0.25f).IsActive());
    EXPECT_FLOAT_EQ(earlier.fade.Alpha(), 1.0f);
}
} // namespace
} // namespace Pourwell
