/*
 * Checks how the ladder's path fits its viewport: how many slots are used, where the next cell
 * waits, and how the entry pipe and its flow stretch to reach it. The fixture builds the parts by
 * hand and gives them to the view through Build, after which the tests call FitToViewport, then
 * Layout, and read positions and active flags back from the scene. Fitting comes first because it
 * settles the number of slots that Layout fills. Positions are measured from the path's centre,
 * with y growing upwards.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "events/endless_treasure/ui/endless_treasure_cell_view.h"
#include "events/endless_treasure/ui/endless_treasure_path_view.h"
#include "support/engine/canvas_test.h"

namespace Pourwell::EndlessTreasure
{
namespace
{
constexpr float RowStep = 300.0f;

/// A path of pairs, row below row, in a viewport that shows its top part.
class EndlessTreasurePathViewTest : public CanvasTest
{
protected:
    void BuildPath(int slotCount, float viewportHeight)
    {
        viewport = root.CreateChild("Viewport").Place(Anchor::Top, {}, {900, viewportHeight});
        // The path is 1000 tall and hangs from the viewport's top, so its centre lies 500 below
        // that top. A viewport 1450 tall therefore ends at y = -950 on the path.
        UiRect& pathRect = viewport->CreateChild("Path").Place(Anchor::Top, {}, {900, 1000});
        EndlessTreasurePathParts parts;
        for (int i = 0; i < slotCount; ++i)
        {
            // The side is swapped on every other row, so the path winds: slots 0 and 1 go left to
            // right, slots 2 and 3 right to left, and slot 2 lies right under slot 1.
            const float x = (i / 2) % 2 == (i % 2) ? -200.0f : 200.0f;
            parts.slots.emplace_back(pathRect.CreateChild("Slot" + std::to_string(i))
                                         .Place({x, 300.0f - RowStep * static_cast<float>(i / 2)}, {}));
            parts.corners.emplace_back(pathRect.CreateChild("Corner" + std::to_string(i)));
            // A link joins a slot to the next one, so the last slot has none.
            if (i + 1 < slotCount)
                parts.links.emplace_back(pathRect.CreateChild("Link" + std::to_string(i)));
        }
        // One cell more than there are slots: the extra one waits below the path, ready to move
        // in.
        for (int i = 0; i <= slotCount; ++i)
            parts.cells.emplace_back(EndlessTreasureCellView::Create(pathRect, "Cell" + std::to_string(i)));
        UiRect& pipe = pathRect.CreateChild("EntryPipe").Place({}, {60, 100});
        pipe.CreateChild("Mask").Place({}, {60, 100}).CreateChild("Flow").Place({}, {100, 40}).Add<TextureImage>();
        parts.entryPipe = pipe;
        parts.flows.push_back(pipe.Object().Find<TextureImage>("Mask/Flow"));
        parts.viewport = viewport;
        parts.entry = pathRect.CreateChild("Entry");
        path = pathRect.Add<EndlessTreasurePathView>();
        path->Build(std::move(parts));
    }

    // The integer division gives both slots of a pair the same row: slots 6 and 7 are in row 3, at
    // 300 - 900 = -600.
    float SlotY(int slot) const { return 300.0f - RowStep * static_cast<float>(slot / 2); }

    UiRect& root = Canvas::Create("Screen").GetRect();
    Ref<UiRect> viewport;
    Ref<EndlessTreasurePathView> path;
};

TEST_F(EndlessTreasurePathViewTest, ATallViewportUsesThePairsWhoseCellsItShowsWhole)
{
    // The viewport ends 1450 below the path's top, 950 below its centre: the fourth pair (slot 7 at -600, its cell
    // reaching -740 and its margin -770) fits, and the fifth (slot 9 at -900, down to -1070) does not.
    BuildPath(12, 1450);
    EXPECT_EQ(path->FitToViewport(), 8);
    EXPECT_EQ(path->VisibleSlots(), 8);
    std::vector<OptionalSlotModel> window(8);
    path->Layout(window, [](EndlessTreasureCellView&, const OptionalSlotModel&) {});
    // Eight slots use cells 0 to 7, and cell 8 is the one that waits. The cells after it are not
    // needed at this height and must be off.
    for (int i = 9; i < path->CellCount(); ++i)
        EXPECT_FALSE(path->Cells()[i]->Object().IsActiveSelf()) << i;
    const Ref<EndlessTreasureCellView> waiting = path->AtSlot(8);
    ASSERT_TRUE(waiting);
    EXPECT_FALSE(waiting->Object().IsActiveSelf());
    // It waits at least 400 below the last slot, and 200 below the viewport's bottom.
    EXPECT_FLOAT_EQ(waiting->Rect().AnchoredPosition().y, std::min(SlotY(7) - 400.0f, -950.0f - 200.0f));

    // The pipe reaches from there up to the corner's lower edge at slot 7.
    const Ref<UiRect> pipe = path->Object().Find<UiRect>("EntryPipe");
    const float top = SlotY(7) - 30.0f;
    // With the numbers above, the pipe runs from -1150 up to -630 and is 520 long.
    EXPECT_FLOAT_EQ(pipe->Height(), top - waiting->Rect().AnchoredPosition().y);
    EXPECT_FLOAT_EQ(pipe->AnchoredPosition().x, path->Object().Find<UiRect>("Slot7")->AnchoredPosition().x);
    const Ref<TextureImage> flow = pipe->Object().Find<TextureImage>("Mask/Flow");
    EXPECT_FLOAT_EQ(flow->GetRect().Width(), pipe->Height());
    // The repeat follows the length, 520 / 240 or about 2.17 here, so the texture keeps its scale
    // however long the pipe gets.
    EXPECT_FLOAT_EQ(flow->UvRect().width, pipe->Height() / 240.0f);
    // Link 6 joins the last two slots in use. Link 7 and corner 8 belong to the part beyond the
    // window and are switched off.
    EXPECT_TRUE(path->Object().Find<UiRect>("Link6")->Object().IsActiveSelf());
    EXPECT_FALSE(path->Object().Find<UiRect>("Link7")->Object().IsActiveSelf());
    EXPECT_FALSE(path->Object().Find<UiRect>("Corner8")->Object().IsActiveSelf());
}

TEST_F(EndlessTreasurePathViewTest, ThreePairsAreUsedWhateverTheViewportAndAMovedViewportAsksForAFit)
{
    BuildPath(6, 300);
    // A viewport 300 tall has no room for three pairs, but the count does not go below six slots.
    EXPECT_EQ(path->FitToViewport(), 6);

    int asked = 0;
    // The view only asks for a new fit and does not make one itself. It asks once for each change:
    // a step without a change, before or after, adds nothing.
    path->ViewportChanged.Add(path.Get(), [&] { ++asked; });
    Step();
    EXPECT_EQ(asked, 0);
    viewport->SetHeight(900);
    Step();
    EXPECT_EQ(asked, 1);
    Step();
    EXPECT_EQ(asked, 1);
}

TEST_F(EndlessTreasurePathViewTest, TheFlowsScrollAndKeepOnlyTheFraction)
{
    BuildPath(6, 1000);
    const Ref<TextureImage> flow = path->Object().Find<TextureImage>("EntryPipe/Mask/Flow");
    RunFor(2.5);
    // After 2.5 seconds only the part below 1 is left in the offset. A repeating texture looks the
    // same without the whole turns, and the number stays small and precise however long the screen
    // is open.
    EXPECT_NEAR(flow->UvRect().x, 0.5f, 0.02f);
}
} // namespace
} // namespace Pourwell::EndlessTreasure
