/*
 * Checks the time, gauge and scroll arithmetic of the shared event panel, and the card that lists
 * a chest's rewards beside the thing that was tapped. The plain tests call pure functions with
 * edge values. The fixture tests build a real canvas with one target low in the viewport and one
 * near its top, then drive the card through Show and Follow and read the outcome from which child
 * objects are active.
 */
#include "engine/canvas/canvas.h"
#include "events/common/ui/coral_garden_panel_presenter.h"
#include "events/common/ui/ruruzuza_zirur_reward_details.h"
#include "support/engine/canvas_test.h"

#include <gtest/gtest.h>

namespace Pourwell
{
namespace
{
using namespace CoralGardenPanelPresenter;

TEST(RemainingLabelTest, RoundsDownThroughEachRange)
{
    // Seconds are floored to the smaller unit shown, so 119 is still 1m. The exception is 1 to 59,
    // which reads 1m so that 0m appears only once nothing is left. Negative input counts as zero.
    const std::vector<std::pair<std::int64_t, std::string>> cases = {
        {-5, "0m"},        {0, "0m"},
        {1, "1m"},         {59, "1m"},
        {119, "1m"},       {120, "2m"},
        {3599, "59m"},     {3600, "1h 0m"},
        {3661, "1h 1m"},   {86399, "23h 59m"},
        {86400, "1d 0h"},  {90061, "1d 1h"},
        {172800, "2d 0h"}, {4 * 86400 - 1, "3d 23h"},
    };
    for (const auto& [seconds, label] : cases)
        EXPECT_EQ(RemainingLabel(seconds), label) << seconds;
}

TEST(CoralGardenPanelPresenterTest, GuideAndScrollRules)
{
    EXPECT_EQ(StreakLabel(3, 5), "3 / 5");
    // The one accepted combination comes first. Each refusal below flips a single argument of it,
    // so a failure points at the condition that was lost.
    EXPECT_TRUE(CanOpenFirstInfoGuide(true, false, true, true, true));
    EXPECT_FALSE(CanOpenFirstInfoGuide(true, true, true, true, true));
    EXPECT_FALSE(CanOpenFirstInfoGuide(false, false, true, true, true));
    EXPECT_FALSE(CanOpenFirstInfoGuide(true, false, false, true, true));
    EXPECT_FALSE(CanOpenFirstInfoGuide(true, false, true, false, true));
    EXPECT_FALSE(CanOpenFirstInfoGuide(true, false, true, true, false));
    // A content range of 0 must give 0 and not a division by zero. Progress past either end is
    // held to 0 and 1.
    EXPECT_EQ(ScrollProgress(7, 0), 0.0f);
    EXPECT_EQ(ScrollProgress(12, 10), 1.0f);
    EXPECT_EQ(ScrollProgress(-1, 10), 0.0f);
    EXPECT_EQ(ScrollOffsetForFocus(500.0f, 100.0f, -20.0f), 0.0f);
    EXPECT_EQ(ScrollOffsetForFocus(500.0f, 100.0f, 300.0f), 300.0f);
}

TEST(CoralGardenPanelPresenterTest, GaugeFollowsTheMarkers)
{
    const std::vector<int> levels{5, 10};
    const std::vector<float> ys{100.0f, 300.0f};
    // Below the first marker the gauge starts from level 0 at the given bottom, so 2.5 of 5 is
    // half of 100. Level 7.5 lies midway between 100 and 300. Level 12 stops at the last marker
    // and never reaches the 999 passed as the upper end.
    const std::vector<std::pair<float, float>> cases = {{0, 0},      {2.5f, 50}, {5, 100},
                                                        {7.5f, 200}, {10, 300},  {12, 300}};
    for (const auto& [level, y] : cases)
        EXPECT_FLOAT_EQ(GaugeY(level, 10, 0.0f, 999.0f, levels, ys), y) << level;

    // Two markers on one level leave no span to interpolate over, and the first one's position
    // wins.
    const std::vector<int> twice{5, 5};
    EXPECT_FLOAT_EQ(GaugeY(5.0f, 10, 0.0f, 999.0f, twice, ys), 100.0f);
    // With fewer positions than levels, only the pairs that exist count, so 12 stops at 100.
    const std::vector<float> oneY{100.0f};
    EXPECT_FLOAT_EQ(GaugeY(12.0f, 10, 0.0f, 999.0f, levels, oneY), 100.0f);
    // Without markers the two ends are used: level 5 of 10 between 100 and 300 is 200.
    EXPECT_FLOAT_EQ(GaugeY(5.0f, 10, 100.0f, 300.0f, {}, {}), 200.0f);
}

TEST(RewardDetailsGridTest, ColumnsRowsAndCentredLastRow)
{
    // Pairs are columns, then rows. Four entries go 2 by 2 instead of leaving one alone under
    // three.
    const std::vector<std::pair<int, std::pair<int, int>>> grids = {
        {0, {1, 0}}, {1, {1, 1}}, {2, {2, 1}}, {3, {3, 1}}, {4, {2, 2}},
        {5, {3, 2}}, {6, {3, 2}}, {7, {3, 3}}, {9, {3, 3}},
    };
    for (const auto& [count, grid] : grids)
        EXPECT_EQ(RuruzuzaZirurRewardDetails::Grid(count), grid) << count;
    // Offsets are in column widths from the centre. Five entries fill a row of three, and the
    // remaining two are centred at -0.5 and 0.5.
    EXPECT_FLOAT_EQ(RuruzuzaZirurRewardDetails::CellColumnOffset(0, 5), -1.0f);
    EXPECT_FLOAT_EQ(RuruzuzaZirurRewardDetails::CellColumnOffset(2, 5), 1.0f);
    EXPECT_FLOAT_EQ(RuruzuzaZirurRewardDetails::CellColumnOffset(3, 5), -0.5f);
    EXPECT_FLOAT_EQ(RuruzuzaZirurRewardDetails::CellColumnOffset(4, 5), 0.5f);
    EXPECT_FLOAT_EQ(RuruzuzaZirurRewardDetails::TipPivot(true, 0.5f).y, -55.0f);
    EXPECT_FLOAT_EQ(RuruzuzaZirurRewardDetails::TipPivot(false, 100.0f).y, 1.58f);
    // The limit is inclusive: 100 + 200 needs 65 more, so 365 fits and 364 does not.
    EXPECT_TRUE(RuruzuzaZirurRewardDetails::FitsAbove(100.0f, 200.0f, 365.0f));
    EXPECT_FALSE(RuruzuzaZirurRewardDetails::FitsAbove(100.0f, 200.0f, 364.0f));
}

class RewardDetailsTest : public CanvasTest
{
protected:
    std::vector<RuruzuzaZirurRewardDetails::Entry> Entries(int count)
    {
        return std::vector<RuruzuzaZirurRewardDetails::Entry>(count, {nullptr, "x1"});
    }

    int ShownIcons() const
    {
        // Looks at eight indexes although the card is built with six slots, so a surplus icon
        // would be counted too.
        int shown = 0;
        for (int index = 0; index < 8; ++index)
        {
            const Ref<SceneObject> icon = details.Object().TryFind(Format("Card/Icon_{0}", index));
            shown += icon && icon->IsActiveSelf() ? 1 : 0;
        }
        return shown;
    }

    // Members are initialised in declaration order, so root must stay first: the others are
    // created under it.
    UiRect& root = Canvas::Create("Screen").GetRect();
    UiRect& viewport = root.CreateChild("Viewport").Place({0, 0}, {1000, 1200});
    RuruzuzaZirurRewardDetails& details = RuruzuzaZirurRewardDetails::Create(root, 6, viewport);
    UiRect& low = root.CreateChild("Low").Place({0, -300}, {200, 200});
    UiRect& high = root.CreateChild("High").Place({0, 500}, {200, 200});
};

TEST_F(RewardDetailsTest, ShowsAtMostItsSlotsAndFlipsBelowNearTheTop)
{
    details.Show(Entries(8), low);
    EXPECT_TRUE(details.IsShownFor(low));
    EXPECT_EQ(ShownIcons(), 6);
    EXPECT_TRUE(details.Object().Find("Card/Arrow")->IsActiveSelf());

    // High's top edge is at 500 + 100 = 600, the viewport's own upper edge, which leaves no room
    // above it.
    details.Show(Entries(1), high);
    EXPECT_TRUE(details.IsShownFor(high));
    EXPECT_FALSE(details.Object().Find("Card/Arrow")->IsActiveSelf());
    EXPECT_TRUE(details.Object().Find("Card/ArrowUp")->IsActiveSelf());
}

TEST_F(RewardDetailsTest, ASecondTapDismissesAndLeavingTheBoundsHidesAtOnce)
{
    details.Show(Entries(2), low);
    details.Show(Entries(2), low);
    EXPECT_FALSE(details.IsShownFor(low));
    // The card stops counting as shown at once, but its object goes inactive only after some
    // frames.
    Step(30);
    EXPECT_FALSE(details.Object().IsActiveSelf());

    details.Show(Entries(2), low);
    // At -900 the target lies wholly below the viewport's lower edge of -600, and Follow hides the
    // card without waiting for a frame.
    low.SetAnchoredPosition({0, -900});
    details.Follow();
    EXPECT_FALSE(details.Object().IsActiveSelf());
    details.Show({}, low);
    EXPECT_FALSE(details.Object().IsActiveSelf());
}
} // namespace
} // namespace Pourwell
