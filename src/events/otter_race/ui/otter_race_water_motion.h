#pragma once

#include "base/vectors.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <vector>

namespace Pourwell
{
class UiRect;
}

namespace Pourwell::OtterRace
{
/// The gentle bob of what floats on the race's water: a slow drift, a quicker bob and a breath of the size.
namespace OtterRaceWaterMotion
{
struct Sample
{
    Vec2 Offset;
    Vec2 Scale{1.0f, 1.0f};
};

Sample Evaluate(float time, Vec2 drift, float driftPeriod, float bobAmplitude, float bobPeriod, float breath,
                float baseScale);
} // namespace OtterRaceWaterMotion

/// Bobs its targets about their rests, each a little after the one before, while it is enabled.
class OtterRaceWaterMotionDriver final : public Component
{
public:
    void SetTargets(std::vector<Ref<UiRect>> targets) { _targets = std::move(targets); }
    /// Where each target rests once the driver has started.
    const std::vector<Vec2>& Rests() const { return _rests; }
    void Apply(float time);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void Resolve();

    std::vector<Ref<UiRect>> _targets;
    Vec2 _drift{3.0f, 3.0f};
    float _driftPeriod = 7.0f;
    float _bobAmplitude = 4.0f;
    float _bobPeriod = 2.6f;
    float _breath = 0.008f;
    float _baseScale = 1.03f;
    float _phaseStepSeconds = 0.45f;
    std::vector<Vec2> _rests;
    std::vector<Ref<UiRect>> _resolved;
    float _time = 0.0f;
};
} // namespace Pourwell::OtterRace
