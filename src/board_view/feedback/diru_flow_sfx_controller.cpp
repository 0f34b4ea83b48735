/*
 * Asks the gate on each update whether grains that arrived since the last one should start the
 * sound.
 */
#include "board_view/feedback/diru_flow_sfx_controller.h"

#include "app/settings/setting.h"
#include "engine/scene/time.h"

namespace Pourwell::View
{
bool DiruFlowSfxGate::Tick(float deltaTime)
{
    _timeSincePlay += std::max(0.0f, deltaTime);
    // The exchange has to come first, so that the arrival is cleared even when it is too early to
    // play.
    if (!std::exchange(_hasNewArrival, false) || _timeSincePlay < RetriggerSeconds)
        return false;
    _timeSincePlay = 0.0f;
    return true;
}

void DiruFlowSfxController::Bind(Core::GameSession& session)
{
    _gate.Reset();
    Listen(session);
}

void DiruFlowSfxController::OnUpdate()
{
    if (_gate.Tick(Time::UnscaledDelta()))
        Setting::PlaySFX(AudioLibrarySounds::Diru);
}
} // namespace Pourwell::View
