/*
 * Builds a panel's opening or closing as one tween sequence from a list of steps. Both follow the
 * same order: remember rests that are not known yet, kill the running sequence, put the parts back
 * at their rests, then insert the new tweens. The rests are kept by target in two maps, one for
 * positions and one for scales, and killing a sequence leaves them alone.
 */
#include "ui/live_event/panel_open_rig.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Pourwell
{
namespace
{
constexpr float NoOffsetSquared = 1e-10f;

bool IsApproximately(float a, float b)
{
    const float tolerance = std::max(1e-6f * std::max(std::abs(a), 1.0f), 8.0f * std::numeric_limits<float>::min());
    return std::abs(a - b) < tolerance;
}
} // namespace

bool PanelRigStep::Slides() const
{
    // Compares squared lengths, so an offset shorter than 0.00001 counts as none.
    return offset.x * offset.x + offset.y * offset.y >= NoOffsetSquared;
}

bool PanelRigStep::Scales() const
{
    return !IsApproximately(fromScale.x, 1.0f) || !IsApproximately(fromScale.y, 1.0f);
}

float PanelOpenRig::TotalDuration(const std::vector<PanelRigStep>& steps)
{
    // The latest end, not the sum: a step at 0.1 for 0.3 and one at 0.2 for 0.25 give 0.45. No
    // steps give 0, and the timing's fades and speed are not counted.
    float total = 0.0f;
    for (const PanelRigStep& step : steps)
        total = std::max(total, step.End());
    return total;
}

void PanelOpenRig::CaptureRests(const std::vector<PanelRigStep>& steps)
{
    // try_emplace keeps the first value seen, so a part caught in the middle of a slide does not
    // overwrite its rest. The parts must therefore stand at their rests when the rig first meets
    // them.
    for (const PanelRigStep& step : steps)
    {
        if (!step.target)
            continue;
        if (step.Slides())
            _rests.try_emplace(step.target.Get(), step.target->AnchoredPosition());
        if (step.Scales())
            _restScales.try_emplace(step.target.Get(), step.target->Object().LocalScale());
    }
}

void PanelOpenRig::SnapRests(const std::vector<PanelRigStep>& steps)
{
    for (const PanelRigStep& step : steps)
    {
        if (!step.target)
            continue;
        if (_rests.contains(step.target.Get()))
            step.target->SetAnchoredPosition(RestOf(*step.target));
        if (step.Scales())
            step.target->Object().SetLocalScale(RestScaleOf(*step.target));
    }
}

Vec2 PanelOpenRig::RestOf(const UiRect& rect) const
{
    const auto found = _rests.find(&rect);
    return found == _rests.end() ? rect.AnchoredPosition() : found->second;
}

Vec2 PanelOpenRig::RestScaleOf(const UiRect& rect) const
{
    const auto found = _restScales.find(&rect);
    return found == _restScales.end() ? Vec2{1.0f, 1.0f} : found->second;
}

Tween PanelOpenRig::PlayOpen(const Tracked& owner, GroupAlpha& group, const std::vector<PanelRigStep>& steps,
                             const PanelRigTiming& timing, std::function<void()> onComplete)
{
    CaptureRests(steps);
    Kill();
    SnapRests(steps);
    group.SetAlpha(0.0f);
    Sequence sequence(owner);
    sequence.Insert(0.0f, UiTween::Fade(group, 1.0f, timing.openFade));
    for (const PanelRigStep& step : steps)
    {
        if (!step.target)
            continue;
        UiRect& target = *step.target;
        if (step.Slides())
        {
            const Vec2 rest = RestOf(target);
            target.SetAnchoredPosition(rest + step.offset);
            sequence.Insert(step.at, UiTween::Move(target, rest, step.duration).Ease(step.slideEase));
        }
        if (step.Scales())
        {
            const Vec2 rest = RestScaleOf(target);
            // fromScale is relative to the rest scale: with a rest of 2, a fromScale of 0.5 starts
            // the part at 1.
            target.Object().SetLocalScale(rest * step.fromScale);
            // One axis below 1 is enough to count as growing, so {0.8, 1.2} gets out-back.
            const Ease ease = step.scaleEase.value_or(
                step.fromScale.x < 1.0f || step.fromScale.y < 1.0f ? Ease::OutBack : Ease::OutCubic);
            sequence.Insert(step.at, Tween::Scale(target.Object(), rest, step.duration).Ease(ease));
        }
    }
    sequence.AppendCallback([this, onComplete = std::move(onComplete)] {
        // Cleared before the caller's callback, which may start another play; clearing afterwards
        // would drop that new sequence.
        _sequence = {};
        if (onComplete)
            onComplete();
    });
    _sequence = sequence.Unscaled().Speed(timing.speed);
    return _sequence;
}

Tween PanelOpenRig::PlayClose(const Tracked& owner, GroupAlpha& group, const std::vector<PanelRigStep>& steps,
                              const PanelRigTiming& timing, std::function<void()> onComplete)
{
    CaptureRests(steps);
    Kill();
    SnapRests(steps);
    Sequence sequence(owner);
    sequence.Insert(0.0f, UiTween::Fade(group, 0.0f, timing.closeFade));
    // Closing ignores each step's own time, duration and scale: the sliding parts all leave at
    // once. With a closeDrift of 0.5, an offset of 100 ends 50 away from the rest.
    for (const PanelRigStep& step : steps)
    {
        if (!step.target || !step.Slides())
            continue;
        const Vec2 away = RestOf(*step.target) + step.offset * timing.closeDrift;
        sequence.Insert(0.0f, UiTween::Move(*step.target, away, timing.closeMove).Ease(Ease::InCubic));
    }
    sequence.AppendCallback([this, onComplete = std::move(onComplete)] {
        _sequence = {};
        if (onComplete)
            onComplete();
    });
    _sequence = sequence.Unscaled();
    return _sequence;
}

void PanelOpenRig::Kill()
{
    _sequence.Kill();
    _sequence = {};
}
} // namespace Pourwell
