/*
 * Passes suctioned grains to a scheduler and plays the pulse that it returns on each update, if
 * there is one.
 */
#include "board_view/feedback/diru_flow_haptic_controller.h"

#include "app/settings/haptic.h"
#include "engine/scene/time.h"

namespace Pourwell::View
{
void DiruFlowHapticController::Bind(Core::GameSession& session, const DiruFlowHapticConfigSO& config)
{
    _config = config;
    // Replaced before listening starts, so no energy or cadence carries over from the session
    // before.
    _scheduler = DiruFlowHapticPulseScheduler(config);
    Listen(session);
}

void DiruFlowHapticController::OnUpdate()
{
    const DiruFlowHapticPulse pulse = _scheduler.Tick(Time::UnscaledDelta());
    if (pulse == DiruFlowHapticPulse::None)
        return;
    const bool soft = pulse == DiruFlowHapticPulse::Soft;
    Haptic::Pulse(_config.androidPulseMilliseconds, soft ? _config.androidSoftAmplitude : _config.androidWeakAmplitude);
}
} // namespace Pourwell::View
