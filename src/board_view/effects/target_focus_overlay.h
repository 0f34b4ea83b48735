#pragma once

#include "engine/render/camera.h"
#include "engine/render/world_sprite.h"

namespace Pourwell::View
{
/// Dims the board while an item waits for its target. Focused containers lift themselves above it.
class TargetFocusOverlay final : public Component
{
public:
    /// Leaves it hidden.
    void Bind(Camera& camera, Color color);
    void SetVisible(bool visible);

protected:
    void OnAttach() override;
    void OnLateUpdate() override { RefreshTransform(); }

private:
    void RefreshTransform();

    Ref<Camera> _camera;
    Ref<WorldSprite> _renderer;
};
} // namespace Pourwell::View
