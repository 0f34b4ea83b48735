#pragma once

#include "board_view/diru/pellet_source_view.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "simulation/gimmicks/floor_pipe_system.h"

namespace Pourwell
{
class BoxCollider;
class WorldSprite;
} // namespace Pourwell

namespace Pourwell::View
{
/// A tank on the floor that feeds a frame. It shows what is left of its colour and which comes next, shakes while it
/// pours, and sinks when it is empty.
class FloorPipeView final : public Component, public IPelletSourceView
{
public:
    /// The drawing has its nozzle at the bottom.
    static float InletRotation(Core::FrameFacing inlet);

    void Bind(std::shared_ptr<Core::FloorPipeModel> model);
    const std::string& PipeId() const { return _model->Id(); }

    float GrainWorldSize() const override;
    Vec2 GrainToWorld(Core::CellPos grain) const override;

protected:
    void OnLateUpdate() override;

private:
    void BuildPieces();
    void Apply();
    void Shake(float seconds);
    void OnSunk();

    std::shared_ptr<Core::FloorPipeModel> _model;
    Ref<WorldSprite> _tile;
    Ref<SceneObject> _visual;
    Ref<SceneObject> _sinkRoot;
    Ref<SceneObject> _gaugeRoot;
    Ref<SceneObject> _nextDot;
    Ref<WorldSprite> _bodyFill;
    Ref<WorldSprite> _gauge;
    Ref<WorldSprite> _dotTint;
    Ref<BoxCollider> _blocker;
    int _lastPipeCount = -1;
    float _emitHold = 0.0f;
    float _shake = 0.0f;
    float _shakeTime = 0.0f;
};
} // namespace Pourwell::View
