#pragma once

#include "engine/canvas/image.h"

namespace Pourwell::View
{
/// The beach of the stages as the background of a screen. It fills its rectangle, and takes no hits.
class BeachBackdropUI final : public UiComponent
{
public:
    /// With a reference width above 0 the sea is equally deep on every screen. It can hang from the top of the screen
    /// instead of that of the rectangle.
    explicit BeachBackdropUI(float referenceWidth = 0.0f, bool hangFromScreenTop = false)
        : _referenceWidth(referenceWidth), _hangFromScreenTop(hangFromScreenTop)
    {
    }

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    Image& AddImage(std::string_view name, const SpritePtr& sprite, float alpha);
    void LayOut();
    float ScreenTopGap() const;

    float _referenceWidth;
    bool _hangFromScreenTop;
    Vec2 _laidOutSize;
    float _screenTopGap = 0.0f;
    Ref<Image> _diru;
    std::vector<Ref<Image>> _seaLayers;
};
} // namespace Pourwell::View
