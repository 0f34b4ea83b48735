/*
 * Draws a list of team rows again and again and checks which scene objects live through a redraw.
 * Templates go into the list's container once; a sync call then makes or removes copies until
 * count and kinds fit, and button actions are bound anew. Pointer events are sent at screen
 * positions, so a redraw can fall between a press and its release.
 */
#include "engine/canvas/canvas.h"
#include "support/engine/canvas_test.h"
#include "team/ui/team_row_template.h"
#include "team/ui/team_view_kit.h"
#include "team/ui/team_view_layout.h"
#include "ui/kit/kit.h"
#include "ui/widgets/ui_button.h"

#include <gtest/gtest.h>

namespace Pourwell::Team
{
namespace
{
constexpr std::string_view Rows = "Scroll/Viewport/Rows";

/// A list of buttons, one for each entry, drawn again as a screen does on each change of its service.
class TeamRowsTest : public CanvasTest
{
protected:
    // Both templates stand in the container before the first draw, as rows are copied from them by
    // name.
    TeamRowsTest()
    {
        UiRect& rows = TeamViewLayout::RowsScroll(page, {});
        TeamRowTemplate::Add(rows, TeamViewKit::RowTemplate, [](UiRect& row) {
            row.SetSizeDelta({600, 120});
            Kit::TextButton(row, "Button", {}, {{0, 0}, {400, 100}});
        });
        TeamRowTemplate::Add(rows, "SystemTemplate", [](UiRect& row) { row.SetSizeDelta({600, 60}); });
        Step();
    }

    std::vector<Ref<UiRect>> Draw(const std::vector<std::string>& entries)
    {
        const std::vector<Ref<UiRect>> rows = TeamViewKit::SyncRows(page, Rows, entries.size());
        // The entry is copied into the action, so it outlives the caller's list. Binding a kept
        // row again replaces what its button did before.
        for (std::size_t index = 0; index < rows.size(); ++index)
            TeamViewKit::Bind(*rows[index], "Button", [this, entry = entries[index]] { pressed.push_back(entry); });
        Step();
        return rows;
    }

    Vec2 ButtonCentre(const UiRect& row) const
    {
        return UiRect::Of(*row.Object().TryFind("Button")).ScreenRect().Center();
    }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const SceneObject* child : page.Object().TryFind(Rows)->Children())
        {
            // A removed row can still be listed as a child while its destruction is pending.
            if (!child->IsDestroyPending())
                names.push_back(child->Name());
        }
        return names;
    }

    UiRect& page = Canvas::Create("Page").GetRect();
    std::vector<std::string> pressed;
};

TEST_F(TeamRowsTest, APressLivesThroughARedrawAndActsForWhatTheRowNowShows)
{
    const std::vector<Ref<UiRect>> rows = Draw({"ana", "bo", "cy"});
    ASSERT_EQ(rows.size(), 3u);
    const Vec2 second = ButtonCentre(*rows[1]);
    Send(PointerPressed{second});

    // A push from the server lands between the press and the release.
    const std::vector<Ref<UiRect>> again = Draw({"ana", "bo", "cy"});
    // The press belongs to this button object; a fresh copy in its place would get a release
    // without a press.
    EXPECT_EQ(again[1].Get(), rows[1].Get());
    Send(PointerReleased{second});
    EXPECT_EQ(pressed, (std::vector<std::string>{"bo"}));

    // Past the lock against double clicks, the row now shows another member.
    Step(static_cast<int>(UI_Button::ClickLockDuration / FrameSeconds) + 1);
    // The redraw comes before the release, so the click must count for dee, not for bo, whom the
    // row showed at the press.
    Send(PointerPressed{second});
    Draw({"ana", "dee", "cy"});
    Send(PointerReleased{second});
    EXPECT_EQ(pressed, (std::vector<std::string>{"bo", "dee"}));
}

TEST_F(TeamRowsTest, RowsAreCopiesOfTheTemplateAndOnlyTheDifferenceComesOrGoes)
{
    const std::vector<Ref<UiRect>> three = Draw({"a", "b", "c"});
    EXPECT_EQ(Names(), (std::vector<std::string>{"RowTemplate", "SystemTemplate", "Row", "Row", "Row"}));
    // Each copy has the template's pieces and a button of its own.
    ASSERT_TRUE(three[2]->Object().TryFind("Button"));
    EXPECT_NE(three[2]->Object().TryFind("Button")->Get<UI_Button>().Get(),
              three[1]->Object().TryFind("Button")->Get<UI_Button>().Get());
    EXPECT_FALSE(page.Object().TryFind(std::string(Rows) + "/RowTemplate")->IsActiveSelf());

    const std::vector<Ref<UiRect>> one = Draw({"a"});
    ASSERT_EQ(one.size(), 1u);
    // Shrinking takes rows from the end, so the first row stays the same object.
    EXPECT_EQ(one[0].Get(), three[0].Get());
    EXPECT_EQ(Names(), (std::vector<std::string>{"RowTemplate", "SystemTemplate", "Row"}));

    const std::vector<Ref<UiRect>> two = Draw({"a", "b"});
    EXPECT_EQ(two[0].Get(), three[0].Get());
    EXPECT_EQ(Names(), (std::vector<std::string>{"RowTemplate", "SystemTemplate", "Row", "Row"}));
}

TEST_F(TeamRowsTest, ARowOfAnotherKindIsReplacedInItsPlaceAndAMissingTemplateStopsTheList)
{
    UiRect& rows = UiRect::Of(*page.Object().TryFind(Rows));
    const std::vector<Ref<UiRect>> first = TeamRows::Sync(rows, {"RowTemplate", "RowTemplate", "RowTemplate"});
    const std::vector<Ref<UiRect>> mixed = TeamRows::Sync(rows, {"RowTemplate", "SystemTemplate", "RowTemplate"});
    ASSERT_EQ(mixed.size(), 3u);
    EXPECT_EQ(mixed[0].Get(), first[0].Get());
    // Just the middle kind differs, so that row is made anew while its neighbours keep their
    // objects.
    EXPECT_NE(mixed[1].Get(), first[1].Get());
    EXPECT_EQ(mixed[2].Get(), first[2].Get());
    EXPECT_FALSE(mixed[1]->Object().TryFind("Button"));
    // The new row is made after the third one but must stand before it, or the list would show out
    // of order.
    EXPECT_LT(mixed[1]->Object().SiblingIndex(), mixed[2]->Object().SiblingIndex());

    // The fixture adds no ChatTemplate, so the list ends at that entry: the third row goes too,
    // although its template exists.
    const std::vector<Ref<UiRect>> cut = TeamRows::Sync(rows, {"RowTemplate", "ChatTemplate", "RowTemplate"});
    EXPECT_EQ(cut.size(), 1u);
    Step();
    EXPECT_EQ(TeamRows::Current(rows).size(), 1u);
}
} // namespace
} // namespace Pourwell::Team
