/*
 * Connects the stage's events to the haptics and sound of flowing diru. Both controllers are made
 * once and live as long as this object; they are bound to the current session when a board is
 * built or the stage is continued, and stopped when the board is torn down or the stage finishes.
 */
#include "game_scene/board_build/diru_feedback.h"

#include "base/log.h"
#include "board_view/feedback/diru_flow_haptic_controller.h"
#include "board_view/feedback/diru_flow_sfx_controller.h"
#include "engine/system/resources.h"
#include "game_scene/root/board_scope.h"

namespace Pourwell::Game
{
void DiruFeedback::OnCreate()
{
    _haptics = Object().CreateChild("DiruFlowHapticController").Add<View::DiruFlowHapticController>();
    _sound = Object().CreateChild("DiruFlowSfxController").Add<View::DiruFlowSfxController>();
    _stage.BoardBuilt.Add(this, &DiruFeedback::Bind);
    _stage.Continued.Add(this, &DiruFeedback::Bind);
    _stage.BoardTornDown.Add(this, &DiruFeedback::Stop);
    _stage.Finished.Add(this, &DiruFeedback::Stop);
}

void DiruFeedback::Bind()
{
    _sound->Bind(*_stage.Session());
    BindHaptics();
}

// The settings are looked up on each bind. Without them a warning is logged and the haptics are
// not bound, while the sound, bound before this, goes on working.
void DiruFeedback::BindHaptics()
{
    using Config = View::DiruFlowHapticConfigSO;
    if (const auto config = Resources::LoadSettings<Config>(Config::ResourcePath))
    {
        _haptics->Bind(*_stage.Session(), *config);
        return;
    }
    Log::Warning("[PourwellCompositionRoot] 햅틱 설정을 찾을 수 없어 디루 진동을 비활성화한다: Resources/{0}",
                 Config::ResourcePath);
}

void DiruFeedback::Stop()
{
    _haptics->Stop();
    _sound->Stop();
}
} // namespace Pourwell::Game
