/*
 * Builds a scene from helpers that each add one part, runs it for 1.5 seconds, captures it and
 * compares pixels. The positions, sizes and times in the helpers and the sample points at the end
 * depend on each other, so whoever moves a part has to move its points too. Flat areas are
 * compared with an exact colour; text, the rig and the particles only have to leave enough pixels
 * that differ from the background.
 */
#include "base/files.h"
#include "base/json.h"
#include "engine/animation/ui_particles.h"
#include "engine/animation/ui_rig.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_groups.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text_field.h"
#include "engine/host/frame_runner.h"
#include "engine/host/window.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/world_sprite.h"
#include "support/engine/canvas_test.h"

// One scene with a bit of everything that the engine draws. It leaves showcase.png in the working folder. With
// POURWELL_SHOWCASE_WINDOW set it first runs in a real window, to be looked at and played with, until that is closed.
namespace Pourwell
{
namespace
{
// The camera's background, and so the colour that counts as nothing drawn when the picture is
// checked.
constexpr Color Night = Color::Hex(0x27305e);
constexpr Color Blue = Color::Hex(0x2f8df0);
constexpr Color Gold = Color::Hex(0xffb321);
constexpr Color Green = Color::Hex(0x4cb82e);
constexpr Color Red = Color::Hex(0xf0484f);

// The hand sits 130 out along the arm, which turns from 90 degrees at 1 s to 0 at 2 s. At 1.5 s it
// stands at 45 degrees, about 92 right of and 92 above the body.
constexpr std::string_view WavingStar = R"({
    "bones": [{"name": "body"}, {"name": "arm", "parent": "body"},
              {"name": "hand", "parent": "arm", "position": [130, 0]}],
    "slots": [{"name": "body", "sprite": "particles/bubble", "scale": 2},
              {"name": "hand", "sprite": "particles/star"}],
    "clips": {"Wave": {"bones": {"arm": {"turn": [[1, 90], [2, 0]]}}}}
})";

SpritePtr RoundedSprite(float radius)
{
    const Shape shape = Shape::RoundedRect({0, 0, 256, 256}, radius);
    // The border equals the radius, so the corners keep their shape when the sprite is stretched
    // to a wide row. It is white so that the colour of an image can tint it. A radius of 128 makes
    // the square of 256 a full circle.
    return Painter(256, 256).Fill(shape, Color::White()).ToSprite({.border = {radius, radius, radius, radius}});
}

void AddMaskedSprite()
{
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    // Makes one world unit as large as 100 canvas units, so the mask at (-3.4, 3) is found at
    // (-340, 300) in the picture.
    camera.SetHalfHeight(9.6f);
    camera.SetBackground(Night);
    SceneObject& spot = SceneObject::Create("Masked");
    spot.SetPosition({-3.4f, 3});
    spot.Add<SpriteMask>(RoundedSprite(128));
    WorldSprite& square = WorldSprite::Create(spot, "Square", Sprites::White(), {});
    square.Object().SetLocalScale(3);
    square.SetColor(Red);
    square.SetMasking(MaskSide::Inside);
}

void AddTitles(UiRect& root)
{
    // The three titles share the height of 420, 140 each. With the top edge at 960 - 40 = 920
    // their centres lie at 850, 710 and 570, where the picture is sampled.
    UiRect& column = root.CreateChild("Titles").Place(Anchor::Top, {0, -40}, {1000, 420});
    column.Add<ColumnLayout>(StackOptions{.width = ChildSize::Fill, .height = ChildSize::Fill});
    const std::pair<const char*, Color> titles[] = {
        {"Level <color=#ffe066>complete!</color>", Blue}, {"레벨 완료!", Green}, {"レベル達成!", Red}};
    for (const auto& [text, tone] : titles)
        column.CreateChild("Title").Add<Label>(text, 96.0f).SetStyle(TextStyle::Outlined(tone));
}

void AddEffects(UiRect& root)
{
    UiRect& porthole = root.CreateChild("Porthole").Place({0, 300}, {256, 256});
    porthole.Add<Image>(RoundedSprite(128), Blue);
    porthole.Add<ShapeMask>();
    // 0.3 of a turn is 108 degrees clockwise from the top. The sample up to the right at 45
    // degrees is gold, and the one up to the left shows the blue image underneath.
    porthole.CreateChild("Pie").Stretch().Add<Image>(Gold).SetFill(FillMethod::Clockwise, 0.3f);

    root.CreateChild("Rig")
        .Place({320, 280}, {})
        .Add<UiRig>(std::make_shared<RigData>(RigData::Parse(Json::Parse(WavingStar))))
        .Play("Wave", true);

    ParticleSettings sparks;
    sparks.sprites = {Sprites::Find("particles/star"), Sprites::Find("particles/confetti")};
    sparks.colors = {Gold, Green, Red};
    sparks.loop = true;
    sparks.rate = 60;
    sparks.speed = {1, 4};
    sparks.size = 0.4f;
    sparks.direction = 0;
    sparks.spread = 30;
    // Longer than the 1.5 s before the capture, so the first particles are still alive then. They
    // fly to the right, towards the sample point 100 units from the fountain.
    sparks.lifetime = 2;
    UiRect& fountain = root.CreateChild("Sparks").Place({-400, 20}, {});
    fountain.Add<UiParticles>();
    fountain.Add<ParticleEmitter>(sparks);
}

ScrollView& AddList(UiRect& root)
{
    const SpritePtr slab = RoundedSprite(32);
    ScrollView& list = ScrollView::Build(root.CreateChild("List").Place({0, -440}, {900, 600}));
    list.Content()->Add<ColumnLayout>(StackOptions{.spacing = 20});
    list.Content()->Add<SizeFitter>(Fit::Height);
    for (int number = 1; number <= 20; ++number)
    {
        // A row and its spacing take 140 + 20 = 160, so the second row begins 160 below the top of
        // the content.
        UiRect& row = list.Content()->CreateChild("Row").SetSizeDelta({900, 140});
        row.Add<Image>(slab, number % 2 == 1 ? Blue : Green);
        row.Add<Button>();
        row.CreateChild("Text").Stretch().Add<Label>(Format("Row {0}", number), 56.0f);
    }

    UiRect& field = root.CreateChild("Field").Place({0, -850}, {900, 120});
    field.Add<Image>(slab);
    TextField::Build(field, {.fontSize = 56, .align = TextAlign::Left, .color = Night}, "Type here");
    return list;
}
} // namespace

using ShowcaseTest = CanvasTest;

TEST_F(ShowcaseTest, MasksClipsTextParticlesAndARigReachTheScreen)
{
    const bool real = std::getenv("POURWELL_SHOWCASE_WINDOW") != nullptr;
    // Without the variable the window stays off screen, and the test needs nobody to close it.
    Window window({.title = "Showcase", .size = WindowOptions::DefaultSize, .offScreen = !real});
    UiRect& root = Canvas::Create("Showcase").GetRect();
    AddMaskedSprite();
    AddTitles(root);
    AddEffects(root);
    ScrollView& list = AddList(root);
    if (real)
    {
        FrameRunner::CatchStopSignals();
        FrameRunner::Run(window);
    }
    RunFor(1.5);
    // Moves the second row to between 70 above and 70 below the list's top edge at -140. The
    // sample at -150 hits it, and the one at -130 is background because the view clips the row
    // there.
    list.Content()->SetAnchoredY(230);

    const Bitmap picture = window.Capture();
    Files::Write("showcase.png", picture.EncodePng());
    // Takes canvas units from the centre, with y upwards. The picture is 540 by 960, half the
    // canvas size, hence the halving.
    const auto at = [&](int x, int y) { return picture.At(270 + x / 2, 480 + y / 2); };
    const std::tuple<const char*, Color32, Color> spots[] = {
        {"inside the sprite mask", at(-340, 300), Red},  {"outside the sprite mask", at(-460, 420), Night},
        {"the filled part", at(50, 350), Gold},          {"the unfilled part", at(-50, 350), Blue},
        {"outside the shape mask", at(120, 420), Night}, {"the second row", at(300, -150), Green},
        {"above the list", at(300, -130), Night}};
    for (const auto& [what, actual, expected] : spots)
        EXPECT_EQ(actual, expected.ToBytes()) << what;

    const std::pair<const char*, Vec2Int> drawnAround[] = {
        {"Latin", {0, 850}}, {"Hangul", {0, 710}}, {"Japanese", {0, 570}}, {"rig", {400, 370}}, {"sparks", {-300, 20}}};
    for (const auto& [what, center] : drawnAround)
    {
        int painted = 0;
        // Two canvas units are one pixel, so this walks 60 neighbouring pixels on a horizontal
        // line.
        for (int x = -60; x < 60; x += 2)
            painted += at(center.x + x, center.y) != Night.ToBytes() ? 1 : 0;
        EXPECT_GT(painted, 5) << what;
    }
}
} // namespace Pourwell
