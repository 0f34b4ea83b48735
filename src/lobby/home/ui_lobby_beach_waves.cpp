/*
 * Fits the diru picture and the sea layers to the rectangle, on creation and again whenever its
 * size changes, then hands each sea layer's rest position, sway and drift to an animator that
 * moves it.
 */
#include "lobby/home/ui_lobby_beach_waves.h"

#include "board_view/backdrop/beach_wave_animator.h"

namespace Pourwell::Lobby
{
namespace
{
using namespace View;

constexpr float LeastDivisor = 0.0001f;
constexpr float LeastShare = 0.01f;

Vec2 PictureSize(const Image& image)
{
    return Max(image.GetSprite()->size, {LeastDivisor, LeastDivisor});
}
} // namespace

void UI_LobbyBeachWaves::OnLateUpdate()
{
    if (GetRect().Size() != _area)
        LayOut();
}

void UI_LobbyBeachWaves::LayOut()
{
    _area = GetRect().Size();
    if (const Ref<Image>& diru = _settings.diru; diru && diru->GetSprite())
    {
        const Vec2 size = diru->GetSprite()->size;
        diru->GetRect().Place({}, size * BeachWaveLook::CoverScale(size, _area));
    }

    // Layers beyond the looks defined for them are left as they are.
    const int count = std::min(CountOf(_settings.seaLayers), CountOf(BeachWaveLook::Layers));
    for (int index = 0; index < count; ++index)
    {
        if (const Ref<Image>& layer = _settings.seaLayers[index]; layer && layer->GetSprite())
            LayOutSea(*layer, index);
    }
}

void UI_LobbyBeachWaves::LayOutSea(Image& layer, int index) const
{
    const auto& look = BeachWaveLook::Layers[index];
    const float swayScale = std::max(_settings.swayScale, 0.0f);
    const float sway = look.SwayScale * BeachWaveLook::SwayRatio * swayScale;
    const float aspect = PictureSize(layer).y / PictureSize(layer).x;
    // Wide enough that the layer still reaches the bottom when swayed up, before the scales below
    // apply. For an area 800 high, no inset, a sway of 0.2 and an aspect of 0.5 the width is 2000:
    // the height of 1000 less a sway of 200 leaves 800.
    const float widthToReachBottom = (_area.y - _settings.seaTopInset) / std::max(1.0f - sway, LeastShare) / aspect;
    const float width = std::max(_settings.seaScale, LeastShare) * look.Scale *
                        std::max(_area.x * BeachWaveLook::Overscan, widthToReachBottom);
    const float height = aspect * width;

    layer.GetRect().SetSize({width, height});
    layer.SetColor(Color::White().WithAlpha(look.Alpha));
    // Puts the layer's top edge at the inset below the area's top.
    const float anchorY = _area.y / 2.0f - _settings.seaTopInset - height / 2.0f;
    const float drift = _area.x * 0.5f * BeachWaveLook::DriftRatio * look.DriftSign * swayScale;
    layer.Object().GetOrAdd<BeachWaveAnimator>().Initialize({0.0f, anchorY}, sway * height, drift, look.Period,
                                                            look.Phase);
}
} // namespace Pourwell::Lobby
