#pragma once

#include "engine/render/camera.h"

namespace Pourwell::View
{
/// Keeps a backdrop still on the screen while the camera pans and zooms.
class CameraLockedBackdrop final : public Component
{
public:
    /// Call it while the camera stands where the pan will end.
    static CameraLockedBackdrop& Attach(SceneObject& backdrop, Camera& camera);
    /// Puts the backdrop back, and removes the lock.
    void Release();

protected:
    void OnLateUpdate() override;

private:
    Ref<Camera> _camera;
    Vec2 _targetCameraPosition;
    float _targetSize = 1.0f;
    Vec2 _basePosition;
    Vec2 _baseScale;
};
} // namespace Pourwell::View
