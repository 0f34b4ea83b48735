/*
 * Plays a fixed vibration pattern, at most once per MinInterval, with the last time kept in the
 * engine state.
 */
#include "board_view/feedback/block_clear_haptic.h"

#include "app/settings/haptic.h"
#include "engine/scene/time.h"
#include "engine/system/engine_state.h"

#include <array>
#include <limits>

namespace Pourwell::View::BlockClearHaptic
{
namespace
{
constexpr std::array<IVibrator::Segment, 4> Pattern{{{0, 0}, {80, 120}, {40, 0}, {80, 120}}};

struct LastPulse
{
    // Minus infinity lets the first pulse through at any clock time.
    float at = -std::numeric_limits<float>::infinity();
};
} // namespace

void Pulse()
{
    LastPulse& last = EngineState<LastPulse>();
    // A refused pulse does not extend the wait.
    if (Time::UnscaledNow() - last.at < MinInterval)
        return;
    last.at = Time::UnscaledNow();
    Haptic::Play(Pattern);
}
} // namespace Pourwell::View::BlockClearHaptic
