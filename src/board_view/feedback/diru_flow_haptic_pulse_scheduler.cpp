/*
 * Keeps an energy between 0 and 1 that Receive raises and Tick drains, and hands out at most one
 * pulse per tick. The energy decides both the time to the next pulse and whether it may be soft.
 */
#include "board_view/feedback/diru_flow_haptic_pulse_scheduler.h"

#include "base/numbers.h"

namespace Pourwell::View
{
namespace
{
constexpr float ShortestSeconds = 0.001f;
constexpr float MaxCadenceVariation = 0.3f;
/// Keeps the pulses from feeling like a motor.
constexpr std::array CadencePattern{-1.0f, 0.35f, 0.75f, -0.4f, 0.15f};
} // namespace

// _maxInterval and its limit rely on _minInterval being set first, which the order of the fields
// ensures.
DiruFlowHapticPulseScheduler::DiruFlowHapticPulseScheduler(const DiruFlowHapticConfigSO& config)
    : _minInterval(std::max(ShortestSeconds, config.minPulseInterval)),
      _maxInterval(std::max(_minInterval, config.maxPulseInterval)), _gainPerGrain(std::max(0.0f, config.gainPerGrain)),
      _releaseSeconds(std::max(ShortestSeconds, config.releaseSeconds)), _softThreshold(Clamp01(config.softThreshold)),
      _minWeakPulsesBetweenSoft(std::max(1, config.minWeakPulsesBetweenSoft)),
      _cadenceVariation(Clamp(config.cadenceVariation, 0.0f, MaxCadenceVariation))
{
}

void DiruFlowHapticPulseScheduler::Receive(int grainCount)
{
    if (grainCount <= 0)
        return;
    // At 0.01 per grain, 30 grains add 0.3, and 100 fill it.
    _state.energy = Clamp01(_state.energy + _gainPerGrain * static_cast<float>(grainCount));
    _state.hasNewMovement = true;
}

DiruFlowHapticPulse DiruFlowHapticPulseScheduler::Tick(float deltaTime)
{
    const float seconds = std::max(0.0f, deltaTime);
    // Stops at zero, so a long pause saves up no extra pulses and the next grains are felt at
    // once.
    _state.timeUntilPulse = std::max(0.0f, _state.timeUntilPulse - seconds);

    // Fresh grains count in full for this tick's pulse.
    const bool moved = std::exchange(_state.hasNewMovement, false);
    // Each tick drains once, before the pulse without new grains and after it with them.
    if (!moved)
        Decay(seconds);
    const bool due = _state.energy > 0.0f && _state.timeUntilPulse <= 0.0f;
    const DiruFlowHapticPulse pulse = due ? TakePulse() : DiruFlowHapticPulse::None;
    if (moved)
        Decay(seconds);
    return pulse;
}

void DiruFlowHapticPulseScheduler::Decay(float seconds)
{
    _state.energy = std::max(0.0f, _state.energy - seconds / _releaseSeconds);
}

DiruFlowHapticPulse DiruFlowHapticPulseScheduler::TakePulse()
{
    // With a minimum of 4, at most every fifth pulse is soft.
    const bool soft = _state.energy >= _softThreshold && _state.weakPulsesSinceSoft >= _minWeakPulsesBetweenSoft;
    _state.weakPulsesSinceSoft = soft ? 0 : _state.weakPulsesSinceSoft + 1;

    const float wobble = 1.0f + CadencePattern[_state.cadenceIndex] * _cadenceVariation;
    _state.cadenceIndex = (_state.cadenceIndex + 1) % CadencePattern.size();
    // At energy 0.5 the default intervals give 0.06 seconds, and a wobble of 0.88 makes that
    // 0.0528. The clamp keeps a wobble from leaving the configured range.
    _state.timeUntilPulse = Clamp(Lerp(_maxInterval, _minInterval, _state.energy) * wobble, _minInterval, _maxInterval);
    return soft ? DiruFlowHapticPulse::Soft : DiruFlowHapticPulse::Weak;
}
} // namespace Pourwell::View
