/*
 * Maps between world units and screen pixels, and keeps the enabled cameras in a shared list whose
 * last entry is the main one.
 */
#include "engine/render/camera.h"

#include "engine/render/screen.h"
#include "engine/system/engine_state.h"

namespace Pourwell
{
namespace
{
struct EnabledCameras
{
    std::vector<Ref<Camera>> oldestFirst;
};
} // namespace

Ref<Camera> Camera::Main()
{
    const std::vector<Ref<Camera>>& cameras = EngineState<EnabledCameras>().oldestFirst;
    return cameras.empty() ? Ref<Camera>() : cameras.back();
}

float Camera::Aspect() const
{
    return Screen::Size().x / Screen::Size().y;
}

Rect Camera::View() const
{
    return Rect::FromCenter(Object().Position(), Vec2{Aspect(), 1.0f} * (2.0f * _halfHeight));
}

Affine Camera::WorldToScreenMatrix() const
{
    const Vec2 center = Screen::Size() * 0.5f;
    // Pixels per world unit: a screen 1080 high and a half height of 5 give 540 / 5 = 108.
    const float scale = _halfHeight > 0.0f ? center.y / _halfHeight : 0.0f;
    return Affine::From(center - Object().Position() * scale, 0.0f, {scale, scale});
}

void Camera::OnEnable()
{
    EngineState<EnabledCameras>().oldestFirst.emplace_back(this);
}

void Camera::OnDisable()
{
    // Erasing keeps the others in order, so when the main camera goes, the one enabled before it
    // takes over.
    std::erase(EngineState<EnabledCameras>().oldestFirst, Ref<Camera>(this));
}
} // namespace Pourwell
