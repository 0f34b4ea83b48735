/*
 * Checks what canvas elements draw at three levels: the triangles of a filled image, the batches
 * collected from a whole canvas, and a visual copy compared with its original.
 */
#include "canvas_fixture.h"
#include "engine/canvas/canvas_walk.h"
#include "engine/canvas/label.h"
#include "engine/render/draw_list.h"

namespace Pourwell
{
using CanvasDrawingTest = CanvasFixture;

TEST_F(CanvasDrawingTest, FillsCoverTheirShareFromTheirStart)
{
    // The rectangles assume a 100 by 100 image centred on the origin. Clockwise fills start at the
    // top, so a quarter covers the upper right; three quarters already touch every side, which is
    // why the bounds are full there and only the area tells.
    const std::tuple<FillMethod, float, Rect> cases[] = {
        {FillMethod::FromLeft, 0.25f, {-50, -50, 25, 100}},  {FillMethod::FromRight, 0.25f, {25, -50, 25, 100}},
        {FillMethod::FromTop, 0.5f, {-50, 0, 100, 50}},      {FillMethod::FromBottom, 0.5f, {-50, -50, 100, 50}},
        {FillMethod::Clockwise, 0.25f, {0, 0, 50, 50}},      {FillMethod::CounterClockwise, 0.5f, {-50, -50, 50, 100}},
        {FillMethod::Clockwise, 0.75f, {-50, -50, 100, 100}}};
    Image& image = root.CreateChild("Image").Add<Image>();
    for (const auto& [method, amount, bounds] : cases)
    {
        Mesh mesh;
        image.SetFill(method, amount).FillMesh(mesh);
        const auto corner = [&](std::size_t index) { return mesh.vertices[mesh.indices[index]].position; };
        float area = 0;
        // Adds up the triangles, each half the cross product of two of its edges. Overlapping
        // triangles would count twice and push the sum above the share.
        for (std::size_t first = 0; first < mesh.indices.size(); first += 3)
            area += std::abs(Cross(corner(first + 1) - corner(first), corner(first + 2) - corner(first))) / 2;
        EXPECT_NEAR(area, amount * 100 * 100, 1);
        EXPECT_TRUE(IsNear(mesh.Bounds(), bounds));
    }
}

TEST_F(CanvasDrawingTest, AnOverridingCanvasDrawsByItsOrderOutsideTheClipButFadesWithItsGroups)
{
    UiRect& panel = root.CreateChild("Panel");
    panel.Add<GroupAlpha>(0.5f);
    panel.Add<RectClip>();
    // The canvas with order 5 is a child of the clipped panel but is drawn last and leaves the
    // clip, which splits the drawing into two batches.
    Canvas::Create("Lifted", 5, panel.Object()).GetRect().Add<Image>(Color{1, 0, 0});
    panel.CreateChild("Plain").Add<Image>(Color{0, 0, 1});

    DrawList list;
    CanvasWalk::DrawOverlays(list);
    ASSERT_EQ(list.Batches().size(), 2u);
    EXPECT_TRUE(list.Batches()[0].state.clip);
    EXPECT_FALSE(list.Batches()[1].state.clip);
    // The last vertex is red and not blue, so it belongs to the lifted canvas. The group's alpha
    // of 0.5 still reaches it: 255 * 0.5 is about 128.
    const Color32 last = list.Triangles().vertices.back().color;
    EXPECT_GT(last.r, last.b);
    EXPECT_NEAR(last.a, 128, 1);
}

TEST_F(CanvasDrawingTest, ACopyLooksTheSameAndTakesNoTaps)
{
    Button& button = AddButton(root, "A", {100, 200});
    button.GetRect().CreateChild("Text").Stretch().Add<Label>("Go", 40.0f, Color::Black());
    const SceneObject& copy = button.Object().CopyVisuals(root.Object());

    const Ref<Label> label = copy.GetInChildren<Label>();
    EXPECT_EQ(label->Text(), "Go");
    EXPECT_EQ(label->GetColor(), Color::Black());
    EXPECT_TRUE(IsNear(label->GetRect().ScreenRect(), button.GetRect().ScreenRect()));
    // The copy lies exactly over the original, so the tap passes through to the button beneath:
    // one "A", where a copy that took taps would leave none or two.
    Tap(copy);
    EXPECT_EQ(trace, "A");
}
} // namespace Pourwell
