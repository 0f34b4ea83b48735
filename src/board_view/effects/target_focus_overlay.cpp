/*
 * Covers the camera's view with one tinted white sprite, which is fitted again on each late update
 * and whenever its visibility changes.
 */
#include "board_view/effects/target_focus_overlay.h"

#include "board_view/board_layers.h"

namespace Pourwell::View
{
namespace
{
constexpr std::string_view SortingLayer = BoardLayers::OverBox;
constexpr int SortingOrder = -100;
// Leaves a margin of a twentieth of the view at each side.
constexpr float Overshoot = 1.1f;
} // namespace

void TargetFocusOverlay::OnAttach()
{
    _renderer = Object().Add<WorldSprite>(Sprites::White(), Sorting::In(SortingLayer, SortingOrder));
}

void TargetFocusOverlay::Bind(Camera& camera, Color color)
{
    _camera = camera;
    _renderer->SetColor(color);
    SetVisible(false);
}

void TargetFocusOverlay::SetVisible(bool visible)
{
    SetActive(visible);
    RefreshTransform();
}

void TargetFocusOverlay::RefreshTransform()
{
    // Nothing to fit to until Bind has given a camera.
    if (!_camera)
        return;
    const Rect view = _camera->View();
    Object().SetPosition(view.Center());
    Object().SetLocalScale(view.Size() * Overshoot);
}
} // namespace Pourwell::View
