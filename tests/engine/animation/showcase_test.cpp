/*
 * Builds one scene out of many drawing features and checks that two captures of it match pixel for
 * pixel. A world part has a masked, tiled sprite and a text; a canvas part has a scrolled list, a
 * waving rig and a particle fountain. The scene runs for one second before the first capture and
 * stands still between the two, so a difference can come only from the drawing. The picture can
 * also be written to a file for a person to look at.
 */
#include "base/files.h"
#include "base/json.h"
#include "engine/animation/ui_particles.h"
#include "engine/animation/ui_rig.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/scroll_view.h"
#include "engine/host/window.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/world_sprite.h"
#include "engine/system/failed_lookups.h"
#include "engine/text/world_text.h"
#include "support/engine/engine_test.h"

namespace Pourwell
{
namespace
{
constexpr Color Light = Color::Hex(0x8be04e);
constexpr Color Body = Color::Hex(0x4cb82e);
constexpr Color Dark = Color::Hex(0x2e7d1f);

// The wand's tip hangs from the stick, so it swings along. After the one second that the test
// runs, the stick is at its key of -30 degrees, which puts a turned sprite into the picture.
constexpr const char* Wand = R"({
    "art": "particles",
    "bones": [{"name": "stick"}, {"name": "tip", "parent": "stick", "position": [0, 220]}],
    "slots": [{"name": "stick", "sprite": "confetti", "position": [0, 100], "scale": [1, 4]},
              {"name": "tip", "sprite": "star", "scale": 2.5}],
    "clips": {"Wave": {"bones": {"stick": {"turn": [[1, -30], [2, 0]]}}}}
})";

// Paints a shape as a raised slab: a dark copy, moved down by 8 and widened by 3, is filled first
// and shows as a rim around the gradient face. Shrinking the face by 12 leaves room for the rim's
// 8 + 3 = 11 below it. The image reaches from the origin to the upper corner of the bounds, so the
// shape has to start at the origin.
SpritePtr PaintSlab(const Shape& shape, SpriteOptions options)
{
    const Vec2 size = shape.bounds.Max();
    const Shape face = shape.Grown(-12.0f);
    return Painter(CeilToInt(size.x), CeilToInt(size.y))
        .Fill(face.Moved({0.0f, -8.0f}).Plus(face).Grown(3.0f), Dark)
        .Fill(face, LinearGradient({}, Body, {0.0f, size.y}, Light))
        .ToSprite(std::move(options));
}

void BuildWorld()
{
    SceneObject& root = SceneObject::Create("World");
    root.Add<Camera>().SetBackground(Color::Hex(0x2f8df0));
    const Shape corner = Shape::Cells(std::array<Vec2Int, 3>{{{0, 0}, {1, 0}, {0, 1}}}, 100.0f, 36.0f);
    const SpritePtr block = PaintSlab(corner, {});
    // The block's sprite serves as a mask too. The bubbles are tiled over a 4 by 4 area but shown
    // only inside the mask, so they fill the three-cell corner and leave its empty cell free.
    WorldSprite::Create(root, "Block", block, {}, {-1.4f, 3.6f}).Object().Add<SpriteMask>(block);
    WorldSprite& bubbles =
        WorldSprite::Create(root, "Bubbles", Sprites::Find("particles/bubble"), {0, 1}, {-1.4f, 3.6f});
    bubbles.SetTiled({4.0f, 4.0f});
    bubbles.SetMasking(MaskSide::Inside);

    SceneObject& label = root.CreateChild("Label");
    label.SetLocalPosition({1.3f, 3.6f});
    label.Add<WorldText>(TextFormat{.fontSize = 1.0f, .wrap = false, .style = TextStyle::Named("Ink")}).SetText("64%");
}

void BuildList(UiRect& rect)
{
    // The texts cover Latin, Korean and Japanese letters as well as nested style, colour and size
    // tags.
    const char* const texts[] = {"Scrolled away",
                                 "Level 24 Well Done!",
                                 "다음 단계로 가기",
                                 "次のレベルへ進む",
                                 "<s>$9.99</s> <color=#ffe066><b>$4.99</b></color> <size=50%>for a short while",
                                 "Cut off"};
    // The borders of 64 hold the 60 wide corners and leave 32 of the 160 in the middle, so a wide
    // row stretches only its straight part.
    const SpritePtr slab = PaintSlab(Shape::RoundedRect({0, 0, 160, 160}, 60.0f), {.border = {64, 64, 64, 64}});
    // Six rows of 160 take 960, which fits the content's 1000 but not the 840 high list. Moving
    // the content up by 70 cuts into the first row at the top and the last one at the bottom.
    UiRect& content = ScrollView::Build(rect).Content()->SetHeight(1000.0f).SetAnchoredY(70.0f);
    float y = 0.0f;
    for (const char* text : texts)
    {
        // With its pivot at the top, a row hangs down from y, and y falls by a row's height each
        // time.
        UiRect& row = content.CreateChild("Row").SetPivot({0.5f, 1.0f}).StretchAcross(1.0f, y, 160.0f);
        row.Object().Add<Image>(slab);
        row.CreateChild("Text").Stretch().Object().Add<Label>(
            text, TextFormat{.fontSize = 68.0f, .style = TextStyle::Named("Green")});
        y -= 160.0f;
    }
}

void BuildCanvas()
{
    UiRect& canvas = Canvas::Create("Canvas").GetRect();
    BuildList(canvas.CreateChild("List").Place({0.0f, -480.0f}, {940.0f, 840.0f}));
    SceneObject& wand = canvas.CreateChild("Wand").Place({-330.0f, 50.0f}, {}).Object();
    wand.Add<UiRig>(std::make_shared<RigData>(RigData::Parse(Json::Parse(Wand)))).Play("Wave", true);

    SceneObject& fountain = canvas.CreateChild("Fountain").Place({220.0f, 50.0f}, {}).Object();
    fountain.Add<UiParticles>();
    fountain.Add<ParticleEmitter>(ParticleSettings{.sprites = Sprites::FindAll("particles/"),
                                                   .loop = true,
                                                   .rate = 60.0f,
                                                   .spread = 70.0f,
                                                   .speed = {5.0f, 8.0f},
                                                   .size = {0.3f, 0.6f},
                                                   .spin = {-200.0f, 200.0f},
                                                   .colors = {Light, Color::Hex(0xffe066), Color::Hex(0xff8a80)},
                                                   .gravity = 8.0f});
}

using ShowcaseTest = EngineTest;

/// To look at it, set POURWELL_SHOWCASE to a PNG file to write; POURWELL_SHOWCASE_WINDOW uses a real window.
TEST_F(ShowcaseTest, ASceneOfEverythingDrawsTheSameTwiceWithoutUploadingAgain)
{
    // The window is off screen unless the environment variable is set, whatever its value.
    Window window({.size = WindowOptions::DefaultSize, .offScreen = !std::getenv("POURWELL_SHOWCASE_WINDOW")});
    BuildWorld();
    BuildCanvas();
    RunFor(1.0);

    const Bitmap first = window.Capture();
    EXPECT_TRUE(std::ranges::equal(first.Pixels(), window.Capture().Pixels()));
    // Read after the second capture: by then the first has brought in what the scene needs, and
    // nothing may be uploaded again.
    EXPECT_EQ(window.Stats().textureUploads, 0);
    // A sprite that is not found would be missing from both captures alike, so the comparison
    // alone would not notice it.
    EXPECT_TRUE(FailedLookups::All().empty());
    if (const char* file = std::getenv("POURWELL_SHOWCASE"))
        Files::Write(file, first.EncodePng());
}
} // namespace
} // namespace Pourwell
