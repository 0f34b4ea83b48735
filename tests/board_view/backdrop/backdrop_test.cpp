/*
 * Checks where the backdrop puts its decor and that the sea covers what it should while it sways
 * or its area changes width. Placement is tested as plain arithmetic, and the rest on built scenes
 * that are stepped through time.
 */
#include "board_view/backdrop/backdrop_decor_layout.h"
#include "board_view/backdrop/beach_backdrop_ui.h"
#include "board_view/backdrop/stage_backdrop.h"
#include "engine/canvas/canvas.h"
#include "engine/render/world_sprite.h"
#include "support/engine/engine_test.h"

namespace Pourwell::View
{
namespace
{
using BackdropTest = EngineTest;

TEST_F(BackdropTest, DecorKeepsItsDistanceToItsOwnEdgeOnAWideScreen)
{
    // The view is 20 units wide with 100 pixels to a unit. Left gives -10 + 100 / 100 = -9. The
    // strip is 10 units wide, so it doubles in scale and becomes 4 high, which puts its centre 2
    // above the bottom: -9.6 + 2 = -7.6.
    const auto place = [](BackdropAnchor anchor, float x) {
        return BackdropDecorLayout::Place(anchor, {x, 480.0f}, 1.0f, {1000.0f, 200.0f}, 100.0f, 10.0f, 9.6f);
    };
    EXPECT_NEAR(place(BackdropAnchor::Left, 100.0f).position.x, -9.0f, 1e-4f);
    EXPECT_NEAR(place(BackdropAnchor::Right, 980.0f).position.x, 9.0f, 1e-4f);
    EXPECT_LT(Distance(place(BackdropAnchor::Center, 640.0f).position, {1.0f, 4.8f}), 1e-4f);
    EXPECT_FLOAT_EQ(place(BackdropAnchor::BottomStrip, 0.0f).scale, 2.0f);
    EXPECT_FLOAT_EQ(place(BackdropAnchor::BottomStrip, 0.0f).position.y, -7.6f);
}

TEST_F(BackdropTest, TheSwayingSeaNeverUncoversTheTopOfTheView)
{
    const Rect view{-2.0f, -5.0f, 9.0f, 16.0f};
    const Ref<SceneObject> root = StageBackdrop::Build(SceneObject::Create("Board"), view, {}, {});
    for (int sample = 0; sample < 30; ++sample)
    {
        RunFor(0.25);
        for (const Ref<WorldSprite>& picture : root->GetAllInChildren<WorldSprite>())
        {
            // The small margin forgives rounding only. Both upper corners of the view must lie
            // inside each picture at every sample.
            const Rect bounds = picture->WorldBounds().Expanded(1e-3f);
            EXPECT_TRUE(bounds.Contains(view.Max()) && bounds.Contains({view.x, view.YMax()})) << picture->Name();
        }
    }
}

TEST_F(BackdropTest, OnACanvasTheSeaFollowsTheWidthButKeepsItsDepth)
{
    const UiRect& screen = Canvas::Create("Canvas").GetRect();
    UiRect& area = UiRect::Create("Beach", screen.Object()).Place({}, {600.0f, 800.0f});
    area.Add<BeachBackdropUI>(1080.0f, true);
    const UiRect& sea = *area.Object().Find<UiRect>("Sea_Front");
    // The depth is read before the area is widened, so that it can be compared afterwards.
    const float depth = sea.Height();

    area.SetWidth(1000.0f);
    Step();
    // The sea is 120 wider than its area of 1000.
    EXPECT_FLOAT_EQ(sea.Width(), 1120.0f);
    EXPECT_EQ(sea.Height(), depth);
    EXPECT_GT(sea.WorldRect().YMax(), screen.WorldRect().YMax());
}
} // namespace
} // namespace Pourwell::View
