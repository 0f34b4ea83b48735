/*
 * Scales the backdrop and its offset from the camera by the camera's current size relative to the
 * one at Attach, so both look unchanged on screen.
 */
#include "board_view/backdrop/camera_locked_backdrop.h"

namespace Pourwell::View
{
namespace
{
constexpr float MinSize = 0.0001f;
}

CameraLockedBackdrop& CameraLockedBackdrop::Attach(SceneObject& backdrop, Camera& camera)
{
    CameraLockedBackdrop& lock = backdrop.Add<CameraLockedBackdrop>();
    lock._camera = camera;
    lock._targetCameraPosition = camera.Object().Position();
    lock._targetSize = std::max(camera.HalfHeight(), MinSize);
    lock._basePosition = backdrop.Position();
    lock._baseScale = backdrop.LocalScale();
    return lock;
}

void CameraLockedBackdrop::Release()
{
    // Without a camera, a further late update cannot overwrite the restored position and scale.
    _camera = {};
    Object().SetPosition(_basePosition);
    Object().SetLocalScale(_baseScale);
    DestroyComponent();
}

void CameraLockedBackdrop::OnLateUpdate()
{
    if (!_camera)
        return;
    // If the half height was 5 at Attach and is 10 now, zoom is 2.
    const float zoom = _camera->HalfHeight() / _targetSize;
    Object().SetPosition(_camera->Object().Position() + (_basePosition - _targetCameraPosition) * zoom);
    Object().SetLocalScale(_baseScale * zoom);
}
} // namespace Pourwell::View
