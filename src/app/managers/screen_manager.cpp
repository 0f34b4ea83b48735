/*
 * Sets the frame rate once at start-up and converts world points to screen points through a cached
 * main camera.
 */
#include "app/managers/screen_manager.h"

#include "engine/render/camera.h"
#include "engine/system/application.h"

namespace Pourwell
{
namespace
{
constexpr int TargetFrameRate = 60;
}

bool ScreenManager::Initialize()
{
    if (!CoreManager::Initialize())
        return false;
    Application::SetTargetFrameRate(TargetFrameRate);
    return true;
}

Ref<Camera> ScreenManager::GetCamera()
{
    // The camera is looked up again whenever the cached reference is null, so a call made before a
    // camera exists does no lasting harm.
    if (!_camera)
        _camera = Camera::Main();
    return _camera;
}

Vec2 ScreenManager::GetScreenPos(Vec2 worldPos)
{
    const Ref<Camera> camera = GetCamera();
    return camera ? camera->WorldToScreen(worldPos) : worldPos;
}
} // namespace Pourwell
