#include "base/seeded_random.h"
#include "ui/effects/ui_art_envelope.h"
#include "ui/kit/kit.h"
#include "ui/scenes/ui_curtain_hits.h"
#include "ui/scenes/ui_diru_transition.h"

namespace Pourwell
{
namespace
{
constexpr int SortingOrder = 20000;
constexpr Vec2Int Grains{108, 192};
constexpr int GrainSeed = 7;

/// From the bottom up, like the layers in a bottle of coloured sand.
constexpr std::array Layers = {Color::Hex(0xffc94a), Color::Hex(0xff9a4d), Color::Hex(0xf7617a), Color::Hex(0x9a6cf3),
                               Color::Hex(0x3f8ff2), Color::Hex(0x3f8ff2), Color::Hex(0x4cc3f7), Color::Hex(0x45d6b4),
                               Color::Hex(0x8be04e), Color::Hex(0xffe066)};

/// A grain's colour, from its place (0 to 1 on both axes) and a random number from 0 to 1.
using GrainPaint = Color (*)(Vec2 place, float chance);

std::vector<Color32> PaintPixels(GrainPaint paint)
{
    SeededRandom random(GrainSeed);
    std::vector<Color32> pixels;
    for (int y = 0; y < Grains.y; ++y)
    {
        for (int x = 0; x < Grains.x; ++x)
        {
            const Vec2 place = Vec2Int{x, y}.ToVec2() / Grains.ToVec2();
            pixels.push_back(paint(place, static_cast<float>(random.NextDouble())).ToBytes());
        }
    }
    return pixels;
}

TexturePtr ToTexture(const std::vector<Color32>& pixels)
{
    TexturePtr texture = Texture::Create(Bitmap(Grains.x, Grains.y), TextureFilter::Point);
    texture->SetPixels(pixels);
    return texture;
}

TexturePtr PaintGrains(GrainPaint paint)
{
    return ToTexture(PaintPixels(paint));
}

/// The levels as the shader reads them from the texture's red channel.
std::shared_ptr<const GrainMask> ToMask(const std::vector<Color32>& pixels)
{
    auto mask = std::make_shared<GrainMask>();
    mask->size = Grains;
    for (const Color32 pixel : pixels)
        mask->levels.push_back(static_cast<float>(pixel.r) / 255.0f);
    return mask;
}

Color LayeredDiru(Vec2 place, float chance)
{
    const float wave = 0.03f * std::sin(place.x * 7.0f + place.y * 9.0f) + 0.012f * std::sin(place.x * 15.0f);
    const float stray = 0.07f * std::pow(2.0f * Repeat(chance * 97.0f, 1.0f) - 1.0f, 5.0f);
    const int layer = Clamp(FloorToInt((place.y + wave + stray) * CountOf(Layers)), 0, CountOf(Layers) - 1);
    return chance < 0.6f ? Layers[layer].Shaded(0.9f + chance / 6.0f)
                         : Lerp(Layers[layer], Color::White(), (chance - 0.6f) * 0.4f);
}

/// Never quite black or white, so that the rates 0 and 1 show all grains and none.
Color MaskValue(float value)
{
    const float level = Lerp(0.01f, 0.99f, value);
    return {level, level, level};
}

/// A heap grows from the bottom, with loose grains ahead of it.
Color RisingHeap(Vec2 place, float chance)
{
    const float height = place.y * 0.8f + std::abs(place.x - 0.5f) * 0.36f;
    return MaskValue(1.0f - height + 0.16f * std::pow(chance, 6.0f));
}

/// The surface sinks first in the middle, as in an hourglass.
Color SinkingFunnel(Vec2 place, float chance)
{
    const float depth = (1.0f - place.y) * 0.74f + std::abs(place.x - 0.5f) * 0.36f;
    return MaskValue(depth + 0.16f * std::pow(chance, 6.0f));
}
} // namespace

void UI_DiruTransition::BuildLayout()
{
    _canvas = Object().Add<Canvas>();
    _canvas->SetSortingOrder(SortingOrder);
    _coverTexture = PaintGrains(RisingHeap);
    const std::vector<Color32> revealPixels = PaintPixels(SinkingFunnel);
    _revealTexture = ToTexture(revealPixels);
    _revealMask = ToMask(revealPixels);
    _diruEffect = Material::Load("DiruCurtain")->Copy();

    UiRect& screen = Kit::Fill(_canvas->GetRect(), "Cover");
    UiRect& diru = screen.CreateChild("Diru");
    TextureImage& picture = diru.Add<TextureImage>(PaintGrains(LayeredDiru));
    picture.SetMaterial(_diruEffect);
    picture.SetHitTarget(false);
    _hits = Kit::Fill(diru, "Hits").Add<UI_CurtainHits>();
    screen.Add<UI_ArtEnvelope>(diru, Canvas::DefaultReferenceResolution);

    Image& logo = Kit::Picture(screen, "Logo", "loading/logo", {{0.0f, 90.0f}, {900.0f, 510.0f}});
    _logo = logo;
    _logoGroup = logo.GetRect().Add<GroupAlpha>();
}
} // namespace Pourwell
