/*
 * Computes a floating offset and scale from the time alone, and applies them to a set of rects
 * around their rest positions. The driver reads the rests on the first Apply after it is enabled,
 * adds each sample to the rest rather than to the current position, so nothing accumulates, and
 * puts the positions back when disabled.
 */
#include "events/otter_race/ui/otter_race_water_motion.h"

#include "engine/canvas/ui_rect.h"
#include "engine/scene/time.h"

#include <cmath>
#include <numbers>

namespace Pourwell::OtterRace
{
OtterRaceWaterMotion::Sample OtterRaceWaterMotion::Evaluate(float time, Vec2 drift, float driftPeriod,
                                                            float bobAmplitude, float bobPeriod, float breath,
                                                            float baseScale)
{
    constexpr float Turn = 2.0f * std::numbers::pi_v<float>;
    // A period of zero or less stops that motion instead of dividing by zero.
    const float driftAngle = driftPeriod > 0.0f ? Turn / driftPeriod * time : 0.0f;
    const float bobAngle = bobPeriod > 0.0f ? Turn / bobPeriod * time : 0.0f;
    const Vec2 offset{drift.x * std::sin(driftAngle),
                      drift.y * std::sin(driftAngle * 0.5f + 1.3f) + bobAmplitude * std::sin(bobAngle)};
    // The width and the height breathe a quarter of a period apart.
    const Vec2 scale{(1.0f + breath * std::sin(bobAngle * 0.7f)) * baseScale,
                     (1.0f + breath * std::sin(bobAngle * 0.7f + std::numbers::pi_v<float> / 2)) * baseScale};
    return {offset, scale};
}

void OtterRaceWaterMotionDriver::OnEnable()
{
    // Emptying the list makes the next Apply resolve the targets and read their rests again.
    _resolved.clear();
    _rests.clear();
    _time = 0.0f;
}

void OtterRaceWaterMotionDriver::OnUpdate()
{
    _time += Time::UnscaledDelta();
    Apply(_time);
}

void OtterRaceWaterMotionDriver::Apply(float time)
{
    Resolve();
    for (std::size_t index = 0; index < _resolved.size(); ++index)
    {
        if (!_resolved[index])
            continue;
        // Each index shifts the time by 0.45 seconds, so the third target is sampled 0.9 seconds
        // further along than the first.
        const OtterRaceWaterMotion::Sample sample =
            OtterRaceWaterMotion::Evaluate(time + static_cast<float>(index) * _phaseStepSeconds, _drift, _driftPeriod,
                                           _bobAmplitude, _bobPeriod, _breath, _baseScale);
        _resolved[index]->SetAnchoredPosition(_rests[index] + sample.Offset);
        _resolved[index]->Object().SetLocalScale(sample.Scale);
    }
}

// Targets set after this has succeeded wait until the next enable. Without targets the driver
// moves its own rect; if there is none, the list stays empty and the next Apply tries again.
void OtterRaceWaterMotionDriver::Resolve()
{
    if (!_resolved.empty() && _rests.size() == _resolved.size())
        return;
    _resolved = _targets;
    if (_resolved.empty())
    {
        if (UiRect* own = UiRect::TryOf(Object()))
            _resolved.emplace_back(*own);
    }
    _rests.clear();
    // A missing target still gets an entry, which keeps both lists aligned by index.
    for (const Ref<UiRect>& target : _resolved)
        _rests.push_back(target ? target->AnchoredPosition() : Vec2{});
}

void OtterRaceWaterMotionDriver::OnDisable()
{
    for (std::size_t index = 0; index < _resolved.size() && index < _rests.size(); ++index)
    {
        if (!_resolved[index])
            continue;
        _resolved[index]->SetAnchoredPosition(_rests[index]);
        // Rests hold positions only, so the scale returns to 1 and not to what it was before.
        _resolved[index]->Object().SetLocalScale(1.0f);
    }
}
} // namespace Pourwell::OtterRace
