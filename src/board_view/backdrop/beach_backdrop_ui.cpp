/*
 * Creates the images once, then lays them out again in a late update when the rectangle's size or
 * its gap to the screen's top has changed. LayOut records the values it worked with, and the late
 * update compares against them. Between layouts each sea layer is moved by its own animator.
 */
#include "board_view/backdrop/beach_backdrop_ui.h"

#include "board_view/backdrop/beach_wave_animator.h"
#include "engine/canvas/canvas.h"

namespace Pourwell::View
{
namespace
{
// Smaller changes of the gap do not cause a new layout.
constexpr float GapTolerance = 0.5f;
}

void BeachBackdropUI::OnCreate()
{
    if (const SpritePtr diru = Sprites::Find(BeachWaveLook::DiruSpriteKey))
        _diru = AddImage("Diru", diru, 1.0f);
    if (const SpritePtr sea = Sprites::Find(BeachWaveLook::SeaSpriteKey))
    {
        for (const BeachWaveLook::Layer& look : BeachWaveLook::Layers)
            _seaLayers.emplace_back(AddImage(look.Name, sea, look.Alpha));
    }
    LayOut();
}

void BeachBackdropUI::OnLateUpdate()
{
    if (GetRect().Size() != _laidOutSize || std::abs(ScreenTopGap() - _screenTopGap) > GapTolerance)
        LayOut();
}

Image& BeachBackdropUI::AddImage(std::string_view name, const SpritePtr& sprite, float alpha)
{
    Image& image = GetRect().CreateChild(std::string(name)).Add<Image>(sprite, Color::White().WithAlpha(alpha));
    image.SetHitTarget(false);
    return image;
}

void BeachBackdropUI::LayOut()
{
    const Vec2 area = GetRect().Size();
    _laidOutSize = area;
    _screenTopGap = ScreenTopGap();
    if (_diru)
    {
        const Vec2 pixels = _diru->GetSprite()->size;
        _diru->GetRect().SetSize(pixels * BeachWaveLook::CoverScale(pixels, area));
    }

    // The images were added in the order of Layers, so one index serves both lists. Without the
    // sea sprite the list is empty.
    for (size_t index = 0; index < _seaLayers.size(); ++index)
    {
        const BeachWaveLook::Layer& look = BeachWaveLook::Layers[index];
        Image& sea = *_seaLayers[index];
        const Vec2 pixels = sea.GetSprite()->size;
        // Only the depth follows the reference width: with 1080 and a picture of 1000 by 500 it is
        // 540 before overscan, however wide the area is.
        const float depthWidth = _referenceWidth > 0.0f ? _referenceWidth : area.x;
        const Vec2 size = Vec2{area.x, depthWidth * pixels.y / pixels.x} * (BeachWaveLook::Overscan * look.Scale);
        sea.GetRect().SetSize(size);
        // LayOut runs repeatedly, so the animator is reused; a second one would set the same
        // position.
        sea.Object().GetOrAdd<BeachWaveAnimator>().HangFromTop(look, size.y, area.x / 2.0f,
                                                               area.y / 2.0f + _screenTopGap);
    }
}

float BeachBackdropUI::ScreenTopGap() const
{
    const Ref<Canvas> canvas = _hangFromScreenTop ? Object().GetInParent<Canvas>() : nullptr;
    if (!canvas)
        return 0.0f;
    // Never negative, so a rectangle reaching above the screen does not pull the sea down.
    return std::max(canvas->Root().GetRect().RectIn(Object()).YMax() - GetRect().LocalRect().YMax(), 0.0f);
}
} // namespace Pourwell::View
