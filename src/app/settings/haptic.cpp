/*
 * Turns named strengths into one-segment patterns and passes them to the platform's vibrator if
 * the player's setting allows it. Every strength goes through Pulse to Play, which alone checks
 * the switch and the vibrator. The switch is cached in engine state by Initialize; until then it
 * is read from SettingData.
 */
#include "app/settings/haptic.h"

#include "app/player/setting_data.h"
#include "engine/system/engine_state.h"

namespace Pourwell
{
namespace
{
constexpr int WeakMilliseconds = 20;
constexpr int SoftMilliseconds = 30;
constexpr int MediumMilliseconds = 60;
constexpr int HardMilliseconds = 100;

struct HapticState
{
    IVibrator* vibrator = nullptr;
    bool initialized = false;
    bool enabled = false;
};

HapticState& State()
{
    return EngineState<HapticState>();
}
} // namespace

void Haptic::SetVibrator(IVibrator* vibrator)
{
    State().vibrator = vibrator;
}

void Haptic::Initialize()
{
    // The exchange sets the flag and tells whether it was set before, so a second call keeps the
    // cached switch.
    if (!std::exchange(State().initialized, true))
        State().enabled = SettingData::Haptic();
}

bool Haptic::IsInitialized()
{
    return State().initialized;
}

bool Haptic::Using()
{
    // Before SettingData is ready too, the answer is false and nothing vibrates.
    return IsInitialized() ? State().enabled : SettingData::IsInitialized() && SettingData::Haptic();
}

void Haptic::SetUsing(bool enabled)
{
    State().enabled = enabled;
    SettingData::SetHaptic(enabled);
}

void Haptic::Weak()
{
    Pulse(WeakMilliseconds);
}

void Haptic::Soft()
{
    Pulse(SoftMilliseconds);
}

void Haptic::Selection()
{
    Pulse(SoftMilliseconds);
}

void Haptic::Medium()
{
    Pulse(MediumMilliseconds);
}

void Haptic::Hard()
{
    Pulse(HardMilliseconds);
}

void Haptic::Pulse(int milliseconds, int amplitude)
{
    Play(std::array{IVibrator::Segment{milliseconds, amplitude}});
}

void Haptic::Play(std::span<const IVibrator::Segment> pattern)
{
    if (Using() && State().vibrator)
        State().vibrator->Play(pattern);
}
} // namespace Pourwell
