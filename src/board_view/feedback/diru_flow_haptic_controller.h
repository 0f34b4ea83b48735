#pragma once

#include "board_view/feedback/diru_flow_haptic_pulse_scheduler.h"
#include "board_view/feedback/diru_flow_listener.h"

namespace Pourwell::View
{
/// Lets the player feel diru pouring into containers.
class DiruFlowHapticController final : public DiruFlowListener
{
public:
    /// Starts afresh.
    void Bind(Core::GameSession& session, const DiruFlowHapticConfigSO& config);

protected:
    void OnDiruSuctioned(int grainCount) override { _scheduler.Receive(grainCount); }
    void OnUpdate() override;

private:
    DiruFlowHapticConfigSO _config;
    DiruFlowHapticPulseScheduler _scheduler;
};
} // namespace Pourwell::View
