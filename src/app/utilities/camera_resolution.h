#pragma once

#include "engine/render/camera.h"
#include "engine/tween/ease.h"

namespace Pourwell
{
/// Zooms the camera of its object out on narrow screens, so that about the same width of the world stays in view.
class CameraResolution final : public Component
{
public:
    static constexpr float MinSize = 7.8f;
    static constexpr float MaxSize = 11.0f;

    explicit CameraResolution(float duration = 0.5f, Ease actionEase = Ease::OutQuad)
        : _duration(duration), _actionEase(actionEase)
    {
    }

    /// The one created last.
    static Ref<CameraResolution> Instance();
    /// The half height for a screen's width over its height.
    static float SizeForAspect(float aspect);

    Ref<Camera> GetCamera() const { return Object().Get<Camera>(); }
    void Resolution();
    /// A zoom that is under way jumps to its end first.
    void SetSizeTween(float newSize, std::function<void()> onComplete = {});
    /// Where the screen's aspect lies between two others.
    float GetSize(float min, float max) const { return (_screenAspect - min) / (max - min); }

protected:
    void OnCreate() override;

private:
    float _duration;
    Ease _actionEase;
    float _screenAspect = 0.0f;
};
} // namespace Pourwell
