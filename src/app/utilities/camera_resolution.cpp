/*
 * Fits the camera's half height to the shape of the screen: narrower screens get a larger view.
 * OnCreate registers the instance in engine state and calls Resolution, which looks up the size
 * for the current aspect and tweens the camera to it.
 */
#include "app/utilities/camera_resolution.h"

#include "engine/render/screen.h"
#include "engine/system/engine_state.h"
#include "engine/tween/tween.h"

namespace Pourwell
{
namespace
{
struct AspectBand
{
    float widestAspect;
    float size;
};

// Must stay ascending by aspect, as the lookup is a binary search.
constexpr std::array<AspectBand, 9> Bands = {{{0.38f, 11.0f},
                                              {0.41f, 10.0f},
                                              {0.42f, 9.8f},
                                              {0.44f, 9.7f},
                                              {0.46f, 9.3f},
                                              {0.466f, 9.2f},
                                              {0.6f, 9.0f},
                                              {0.76f, 8.5f},
                                              {0.81f, 8.0f}}};
} // namespace

Ref<CameraResolution> CameraResolution::Instance()
{
    return EngineState<Ref<CameraResolution>>();
}

float CameraResolution::SizeForAspect(float aspect)
{
    // Finds the first band at least as wide as the screen: an aspect of 0.5 falls in the 0.6 band
    // and gives 9.0. Beyond 0.81 there is no band, and MinSize applies.
    const auto band = std::ranges::lower_bound(Bands, aspect, {}, &AspectBand::widestAspect);
    return band != Bands.end() ? band->size : MinSize;
}

void CameraResolution::Resolution()
{
    _screenAspect = Screen::Size().x / Screen::Size().y;
    SetSizeTween(SizeForAspect(_screenAspect));
}

void CameraResolution::SetSizeTween(float newSize, std::function<void()> onComplete)
{
    const Ref<Camera> camera = GetCamera();
    if (!camera)
        return;
    // Earlier tweens on the camera end first, so that two do not drive its height at once and the
    // new one starts from the height they leave.
    Tween::KillAll(*camera, true);
    Tween::Value(*camera, camera->HalfHeight(), Clamp(newSize, MinSize, MaxSize), _duration,
                 [camera](float size) { camera->SetHalfHeight(size); })
        .Ease(_actionEase)
        .OnComplete(std::move(onComplete));
}

void CameraResolution::OnCreate()
{
    EngineState<Ref<CameraResolution>>() = this;
    Resolution();
}
} // namespace Pourwell
