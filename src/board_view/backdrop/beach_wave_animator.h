#pragma once

#include "board_view/backdrop/beach_wave_look.h"
#include "engine/scene/component.h"

namespace Pourwell::View
{
/// Rocks one layer of sea around its rest position, on scaled time.
class BeachWaveAnimator final : public Component
{
public:
    static constexpr float MinPeriod = 0.01f;

    void Initialize(Vec2 anchor, float swayAmplitude, float driftAmplitude, float period, float phase);
    /// Initializes it for a layer that hangs from a top edge. Lengths are measured from the area's centre.
    void HangFromTop(const BeachWaveLook::Layer& look, float layerHeight, float halfWidth, float top);
    void Apply(float time);

protected:
    void OnUpdate() override;

private:
    Vec2 _anchor;
    float _swayAmplitude = 0.0f;
    float _driftAmplitude = 0.0f;
    float _period = 1.0f;
    float _phase = 0.0f;
};
} // namespace Pourwell::View
