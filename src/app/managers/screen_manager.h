#pragma once

#include "app/managers/manager.h"
#include "base/vectors.h"
#include "engine/scene/ref.h"

namespace Pourwell
{
class Camera;

/// The main camera and the size that screens are laid out for.
class ScreenManager final : public CoreManager
{
public:
    static constexpr Vec2 ReferenceResolution{1080.0f, 1920.0f};

    bool Initialize() override;

    Ref<Camera> GetCamera();
    /// The point unchanged when there is no camera.
    Vec2 GetScreenPos(Vec2 worldPos);

private:
    Ref<Camera> _camera;
};
} // namespace Pourwell
