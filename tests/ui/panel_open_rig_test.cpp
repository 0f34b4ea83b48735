/*
 * Checks that a panel's opening and closing animations measure from the rest positions of the
 * parts, even when one opening cuts another short.
 */
#include "engine/canvas/canvas.h"
#include "support/engine/canvas_test.h"
#include "ui/live_event/panel_open_rig.h"

#include <gtest/gtest.h>

namespace Pourwell
{
namespace
{
class PanelOpenRigTest : public CanvasTest
{
protected:
    UiRect& root = Canvas::Create("Screen").GetRect();
    UiRect& header = root.CreateChild("Header").Place({0, 800}, {100, 100});
    UiRect& badge = root.CreateChild("Badge").Place({0, 0}, {100, 100});
    // The header ends at 0.35 and the badge at 0.24 + 0.32 = 0.56, so the badge sets the total
    // duration.
    std::vector<PanelRigStep> steps{{.target = header, .at = 0, .duration = 0.35f, .offset = {0, 320}},
                                    {.target = badge, .at = 0.24f, .duration = 0.32f, .fromScale = {0.6f, 0.6f}}};
    PanelOpenRig rig;
};

TEST_F(PanelOpenRigTest, AnOpeningCutShortStartsTheNextFromTheRests)
{
    GroupAlpha& group = root.Object().GetOrAdd<GroupAlpha>();
    EXPECT_FLOAT_EQ(PanelOpenRig::TotalDuration(steps), 0.56f);
    int completions = 0;
    rig.PlayOpen(root, group, steps, {}, [&] { ++completions; });
    EXPECT_FLOAT_EQ(header.AnchoredPosition().y, 1120.0f);
    Step(5);
    rig.PlayOpen(root, group, steps, {}, [&] { ++completions; });
    // Again 800 + 320. An offset added to the place where the cut-off opening had got to would
    // give another height.
    EXPECT_FLOAT_EQ(header.AnchoredPosition().y, 1120.0f);
    Step(60);
    // The opening that was cut short never calls its completion.
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(header.AnchoredPosition().y, 800.0f);
    EXPECT_FLOAT_EQ(badge.Object().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);

    rig.PlayClose(root, group, steps, {}, [&] { ++completions; });
    Step(60);
    EXPECT_EQ(completions, 2);
    // Closing moves the header by 160, half its opening offset of 320.
    EXPECT_FLOAT_EQ(header.AnchoredPosition().y, 960.0f);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
}
} // namespace
} // namespace Pourwell
