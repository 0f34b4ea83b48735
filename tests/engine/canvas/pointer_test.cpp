/*
 * Drives the canvas with simulated presses, moves and releases and checks who reacts. Clicked
 * buttons, triggers, the slider and the toggle append to one trace string, so a single comparison
 * covers both who was reached and in what order. TakeTrace hands that string over and empties it,
 * which lets a test check several gestures in a row. Positions are pixels relative to the screen
 * centre, where widgets sit unless they are given an offset.
 */
#include "canvas_fixture.h"
#include "engine/canvas/pointer_triggers.h"
#include "engine/canvas/ui_input.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace Pourwell
{
using PointerTest = CanvasFixture;

TEST_F(PointerTest, AClickNeedsPressAndReleaseOnTheSameButton)
{
    Button& button = AddButton(root, "A");
    button.GetRect().CreateChild("Icon").Place({50, 0}, {40, 40}).Add<Image>();
    AddButton(root, "B", {0, 300});

    // The release lands on the Icon, an image of its own 50 to the right. It still counts as the
    // same button because the icon is a child of it.
    Drag(ScreenCenter + Vec2{-80, 0}, ScreenCenter + Vec2{50, 0});
    EXPECT_EQ(TakeTrace(), "A");
    // The release lands on the second button 300 higher, so neither of the two is clicked.
    Drag(ScreenCenter, ScreenCenter + Vec2{0, 300});
    EXPECT_EQ(TakeTrace(), "");
    EXPECT_FALSE(button.IsPressed());
}

TEST_F(PointerTest, TheHighestCanvasThatReceivesInputIsHit)
{
    Canvas& nested = Canvas::Create("Nested", 20, root.Object());
    AddButton(nested.GetRect(), "nested");
    AddButton(root, "root");
    Canvas& popup = Canvas::Create("Popup", 10);
    AddButton(popup.GetRect(), "popup");

    Tap(ScreenCenter);
    EXPECT_EQ(TakeTrace(), "nested");
    // Without its own sorting the nested canvas falls back to the level of its parent, so the
    // popup at 10 now lies above it.
    nested.SetOverrideSorting(false);
    Tap(ScreenCenter);
    EXPECT_EQ(TakeTrace(), "popup");
    popup.SetReceivesInput(false);
    Tap(ScreenCenter);
    // The button added to the root after the nested canvas lies over it, so it takes the tap once
    // the popup is out of the way.
    EXPECT_EQ(TakeTrace(), "root");
}

TEST_F(PointerTest, GroupsAndClipsDecideWhatIsReached)
{
    AddButton(root, "behind", {}, {800, 800});
    UiRect& panel = root.CreateChild("Panel").Place({}, {100, 100});
    GroupAlpha& group = panel.Add<GroupAlpha>();
    panel.Add<RectClip>();
    AddButton(panel, "front");

    Tap(ScreenCenter);
    // 80 is past the panel's half width of 50, so the clip removes the front button here although
    // the button itself reaches further.
    Tap(ScreenCenter + Vec2{80, 0});
    EXPECT_EQ(TakeTrace(), "frontbehind");
    // A group that is not interactable still blocks hits: the tap is swallowed and does not fall
    // through to the button behind.
    group.SetInteractable(false);
    Tap(ScreenCenter);
    EXPECT_EQ(TakeTrace(), "");
    group.SetBlocksHits(false);
    Tap(ScreenCenter);
    EXPECT_EQ(TakeTrace(), "behind");
}

TEST_F(PointerTest, AWorldCanvasIsHitThroughTheCamera)
{
    // A half height of 9.6 on a screen 1920 high gives 100 pixels per world unit. The sign at (3,
    // -2) is therefore tapped 300 right of and 200 below the centre.
    SceneObject::Create("Camera").Add<Camera>().SetHalfHeight(9.6f);
    UiRect& sign = UiRect::Create("Sign");
    sign.Add<Canvas>(CanvasSpace::World);
    sign.Object().SetLocalScale(0.01f);
    sign.Object().SetPosition({3, -2});
    AddButton(sign, "sign");

    Tap(ScreenCenter);
    EXPECT_FALSE(UiInput::IsPointerOverUi());
    Tap(ScreenCenter + Vec2{300, -200});
    EXPECT_TRUE(UiInput::IsPointerOverUi());
    EXPECT_EQ(trace, "sign");
}

TEST_F(PointerTest, SwitchingInputOffOrLosingThePressEndsItWithoutAClick)
{
    const Button& button = AddButton(root, "A");
    Send(PointerPressed{ScreenCenter});
    EXPECT_TRUE(button.IsPressed());
    UiInput::SetEnabled(false);
    EXPECT_FALSE(button.IsPressed());
    // Switching the UI off ends the button's press but leaves the state of the pointer device
    // alone.
    EXPECT_TRUE(Pointer::IsPressed());
    Send(PointerReleased{ScreenCenter});
    Tap(ScreenCenter);

    UiInput::SetEnabled(true);
    Send(PointerPressed{ScreenCenter});
    Send(PointerCancelled{});
    Send(PointerReleased{ScreenCenter});
    EXPECT_EQ(trace, "");
}

TEST_F(PointerTest, AButtonMayDestroyItselfOrThrowInItsClick)
{
    // The three buttons lie on top of each other and the last one added is hit first. Each
    // destroyed button uncovers the next, which gives the order now, later, throws. The name is
    // traced before the exception because AddButton attached its handler first.
    AddButton(root, "throws").Clicked.Add([] { throw InvalidOperationError("broken click"); });
    const Ref<Button> later = AddButton(root, "later");
    later->Clicked.Add([later] { later->Object().Destroy(); });
    const Ref<Button> atOnce = AddButton(root, "now");
    atOnce->Clicked.Add([atOnce] { atOnce->Object().DestroyNow(); });

    for (int tap = 0; tap < 3; ++tap)
    {
        // The taps are queued without a frame in between, so the later ones have to find their
        // target after the earlier clicks have destroyed theirs.
        InputQueue::Post(PointerPressed{ScreenCenter});
        InputQueue::Post(PointerReleased{ScreenCenter});
    }
    Step(6);
    EXPECT_EQ(trace, "nowlaterthrows");
    EXPECT_TRUE(TakeError("broken click"));
}

TEST_F(PointerTest, ADragAboveAButtonTakesOverItsPress)
{
    UiRect& area = root.CreateChild("Area").Stretch();
    DragTrigger& drags = area.Add<DragTrigger>();
    drags.Began.Add([this](const PointerEvent&) { trace += "begin "; });
    drags.Ended.Add([this](const PointerEvent&) { trace += "end "; });
    PointerTrigger& presses = AddButton(area, "click ").Object().Add<PointerTrigger>();
    presses.Entered.Add([this](const PointerEvent&) { trace += "enter "; });
    presses.Exited.Add([this](const PointerEvent&) { trace += "exit "; });
    presses.Down.Add([this](const PointerEvent&) { trace += "down "; });
    presses.Up.Add([this](const PointerEvent&) { trace += "up "; });

    // Five pixels are too few to begin a drag, so the press stays with the button and ends in a
    // click.
    Drag(ScreenCenter, ScreenCenter + Vec2{5, 0});
    EXPECT_EQ(TakeTrace(), "enter down up click ");
    Drag(ScreenCenter, ScreenCenter + Vec2{0, 100});
    // The button gets its up before the drag begins and is not clicked. There is no second enter,
    // because the pointer had not left the button since the first gesture.
    EXPECT_EQ(TakeTrace(), "down up begin exit end ");
}

TEST_F(PointerTest, SlidersAndTogglesReportOnlyRealChanges)
{
    UiRect& track = root.CreateChild("Slider").Place({}, {400, 40});
    UiRect& fill = track.CreateChild("Fill").Stretch();
    track.Add<Image>();
    Slider& slider = track.Add<Slider>().SetRange(0, 4, true).SetFill(fill);
    slider.Changed.Add([this](float value) { trace += ToString(value); });
    // Pressing the middle of the track gives 2, and moving right gives 3 and then 4. The rest of
    // the way past the end stays clamped at 4 and reports nothing.
    Drag(ScreenCenter, ScreenCenter + Vec2{500, 0}, 50);
    slider.SetValueWithoutNotify(1);
    EXPECT_EQ(TakeTrace(), "234");
    // Setting the value silently still moves the fill: 1 of 4 on a track 400 wide is 100.
    EXPECT_EQ(fill.Width(), 100);

    UiRect& box = root.CreateChild("Toggle").Place({0, 300}, {80, 80});
    box.Add<Image>();
    Toggle& toggle = box.Add<Toggle>();
    toggle.Changed.Add([this](bool on) { trace += ToString(on); });
    Tap(toggle);
    // The tap has already turned the toggle on, so setting it again is no change and is not
    // reported.
    toggle.SetOn(true);
    toggle.SetInteractable(false);
    Tap(toggle);
    EXPECT_EQ(trace, "True");
}
} // namespace Pourwell
