#pragma once

#include "base/event.h"
#include "engine/scene/component.h"

namespace Pourwell
{
class Camera;
}

namespace Pourwell::Game
{
class ContainerDragController;

struct IBlockTouchSource
{
    /// A drag has started, or a valid target was tapped.
    Event<> BlockTouched;
};

/// Turns presses on the board into drags, or into target taps while an item waits for its target. Disabling it ends
/// both.
class GameInputController final : public Component, public IBlockTouchSource
{
public:
    /// How far from a container, in cells, a press still takes it.
    static constexpr float TouchTolerance = 0.5f;

    /// The first three take a container id. Any may be empty.
    struct TargetMode
    {
        std::function<bool(int)> isValid;
        std::function<void(int)> onTarget;
        std::function<void(int)> onInvalidTarget;
        std::function<void()> onEmpty;
    };

    explicit GameInputController(Ref<Camera> camera) : _camera(std::move(camera)) {}

    /// With the container's id, just before BlockTouched.
    Event<int> ContainerTouched;
    Event<> DragStarted;
    Event<> DragEnded;

    static Ref<ContainerDragController> SelectContainerAt(Vec2 worldPoint);

    void EnterTargetMode(TargetMode mode);
    void ExitTargetMode() { _targetMode.reset(); }

    /// Drops the container where it is.
    void EndCurrentDrag();
    /// Puts it back where it was picked up.
    void CancelCurrentDrag();
    /// For a group that falls apart under the finger.
    void ReplaceCurrentDrag(const ContainerDragController& previous, Ref<ContainerDragController> next);

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnSelected(Vec2 screenPoint);
    void HandleTargetTap(const Ref<ContainerDragController>& hit, Vec2 point);
    void TryBeginDrag(ContainerDragController& controller, Vec2 point);
    void NotifyTouched(int containerId);

    Ref<Camera> _camera;
    Ref<ContainerDragController> _current;
    bool _dragging = false;
    std::optional<TargetMode> _targetMode;
};
} // namespace Pourwell::Game
