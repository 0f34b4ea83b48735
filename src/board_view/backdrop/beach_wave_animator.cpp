/*
 * Moves a layer along an ellipse around its anchor, computing each position from the current time
 * alone, so initializing it again with the same period and phase does not restart the wave.
 */
#include "board_view/backdrop/beach_wave_animator.h"

#include "engine/scene/time.h"

namespace Pourwell::View
{
void BeachWaveAnimator::Initialize(Vec2 anchor, float swayAmplitude, float driftAmplitude, float period, float phase)
{
    _anchor = anchor;
    _swayAmplitude = swayAmplitude;
    _driftAmplitude = driftAmplitude;
    // Keeps Apply from dividing by zero.
    _period = std::max(period, MinPeriod);
    _phase = phase;
    Apply(Time::Now());
}

void BeachWaveAnimator::HangFromTop(const BeachWaveLook::Layer& look, float layerHeight, float halfWidth, float top)
{
    const float sway = BeachWaveLook::SwayRatio * layerHeight * look.SwayScale;
    // AnchorY raises the rest position by the sway, so the lowest swing still leaves the layer's
    // upper edge above top.
    Initialize({0.0f, BeachWaveLook::AnchorY(top, layerHeight, sway)}, sway,
               BeachWaveLook::DriftRatio * halfWidth * look.DriftSign, look.Period, look.Phase);
}

void BeachWaveAnimator::Apply(float time)
{
    const float angle = 2.0f * Pi * (time / _period + _phase);
    Object().SetLocalPosition(_anchor + Vec2{std::cos(angle) * _driftAmplitude, std::sin(angle) * _swayAmplitude});
}

void BeachWaveAnimator::OnUpdate()
{
    Apply(Time::Now());
}
} // namespace Pourwell::View
