#pragma once

#include "engine/canvas/image.h"
#include "engine/tween/tween.h"

namespace Pourwell::View
{
/// The FreezeTimer item on the HUD: a frost wave from its button, an ice plate on the timer, and a frosty frame while
/// the freeze lasts. It makes its own images: add it to a rectangle that covers the screen, behind the timer's digits.
class FreezeTimerVfxPlayer final : public UiComponent
{
public:
    /// Call SetFrozen(true) first, or the plate stays away.
    void Play(const UiRect& source, const UiRect& target) { Play(source, target, target); }
    void Play(const UiRect& source, const UiRect& target, const UiRect& overlayTarget);
    void SetFrozen(bool frozen);
    void StopAndClear();

    bool IsPlaying() const { return _waveSequence.IsActive(); }
    bool IsOverlayVisible() const { return _frozenOverlay->Object().IsActiveSelf(); }
    bool IsScreenFrameVisible() const { return _screenFrame->Object().IsActiveSelf(); }
    /// For a HUD that wants the plate elsewhere in its drawing order: it may be given another parent.
    Image& FrozenOverlay() const { return *_frozenOverlay; }

protected:
    void OnAttach() override;
    void OnDisable() override { StopAndClear(); }

private:
    void Reset();
    void PlaceOverlay(const UiRect& overlayTarget);
    void StartWave(float radius);
    void SetRadius(float radius);
    void HideScreenFrame();
    Tween Animate(std::string property, float to, float seconds);

    Ref<Image> _frozenOverlay;
    Ref<TextureImage> _screenFrame;
    MaterialPtr _frameMaterial;
    Tween _waveSequence;
    Tween _hideTween;
    bool _isFrozen = false;
    float _timerDistance = 0.0f;
};
} // namespace Pourwell::View
