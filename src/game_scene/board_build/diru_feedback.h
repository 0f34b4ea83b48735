#pragma once

#include "game_scene/root/stage_scope.h"

namespace Pourwell::View
{
class DiruFlowHapticController;
class DiruFlowSfxController;
} // namespace Pourwell::View

namespace Pourwell::Game
{
/// Lets the flow of diru be felt and heard, on every board and for as long as the stage is played.
class DiruFeedback final : public StageCollaborator
{
public:
    using StageCollaborator::StageCollaborator;

private:
    void OnCreate() override;
    void Bind();
    void BindHaptics();
    void Stop();

    Ref<View::DiruFlowHapticController> _haptics;
    Ref<View::DiruFlowSfxController> _sound;
};
} // namespace Pourwell::Game
