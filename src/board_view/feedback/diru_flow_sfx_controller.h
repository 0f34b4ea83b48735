#pragma once

#include "board_view/feedback/diru_flow_listener.h"

namespace Pourwell::View
{
/// Lets the diru sound start with the first grains, and again only once it has had time to play.
class DiruFlowSfxGate
{
public:
    static constexpr float RetriggerSeconds = 1.55f;

    void Receive(int grainCount) { _hasNewArrival = _hasNewArrival || grainCount > 0; }
    /// Whether to play now. Grains that came too early are forgotten.
    bool Tick(float deltaTime);
    void Reset() { *this = {}; }

private:
    float _timeSincePlay = RetriggerSeconds;
    bool _hasNewArrival = false;
};

/// Lets the player hear diru pouring into containers.
class DiruFlowSfxController final : public DiruFlowListener
{
public:
    /// Starts afresh.
    void Bind(Core::GameSession& session);

protected:
    void OnDiruSuctioned(int grainCount) override { _gate.Receive(grainCount); }
    void OnUpdate() override;

private:
    DiruFlowSfxGate _gate;
};
} // namespace Pourwell::View
