#pragma once

#include "board_view/feedback/diru_flow_haptic_config.h"

namespace Pourwell::View
{
enum class DiruFlowHapticPulse
{
    None,
    Weak,
    Soft
};

/// Turns a flow of grains into pulses. Grains add to an energy that drains away; the more there is of it, the faster
/// and stronger the pulses come.
class DiruFlowHapticPulseScheduler
{
public:
    /// Values that make no sense are brought into range.
    explicit DiruFlowHapticPulseScheduler(const DiruFlowHapticConfigSO& config = {});

    void Receive(int grainCount);
    DiruFlowHapticPulse Tick(float deltaTime);
    void Reset() { _state = {}; }

private:
    struct State
    {
        float energy = 0.0f;
        float timeUntilPulse = 0.0f;
        size_t cadenceIndex = 0;
        int weakPulsesSinceSoft = 0;
        bool hasNewMovement = false;
    };

    void Decay(float seconds);
    DiruFlowHapticPulse TakePulse();

    float _minInterval;
    float _maxInterval;
    float _gainPerGrain;
    float _releaseSeconds;
    float _softThreshold;
    int _minWeakPulsesBetweenSoft;
    float _cadenceVariation;
    State _state;
};
} // namespace Pourwell::View
