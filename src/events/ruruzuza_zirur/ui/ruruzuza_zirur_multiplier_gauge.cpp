/*
 * Shows a multiplier as a marker on a track of evenly spaced dots and animates it from one step to
 * another. Callers pass multipliers; IndexOf turns them into step indexes, which choose the
 * marker's place, its label and the picture. Each of the three animations stops what is running,
 * sets its starting step at once and builds one sequence that is kept in _drop, so that StopDrop
 * can end it. With a marker the sequence glides it along the track; without one it jumps from step
 * to step.
 */
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_multiplier_gauge.h"

#include "app/settings/setting.h"
#include "base/format.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_tween.h"
#include "events/ruruzuza_zirur/ruruzuza_zirur_runtime.h"
#include "ui/kit/kit.h"
#include "ui/live_event/clear_banner_timing.h"

#include <cmath>

namespace Pourwell::RuruzuzaZirur
{
namespace
{
constexpr float PictureShare = 0.22f;

// Answers at least 1, even when the list is empty or the configuration throws, because Create
// places the marker on the first dot.
int StepCount()
{
    try
    {
        return std::max(1, CountOf(RuruzuzaZirurRuntime::Config().MultiplierSteps));
    }
    catch (const std::exception&)
    {
        return 1;
    }
}
} // namespace

RuruzuzaZirurMultiplierGauge& RuruzuzaZirurMultiplierGauge::Create(UiRect& parent, std::string name,
                                                                   const Kit::Box& box)
{
    UiRect& root = Kit::Node(parent, std::move(name), box);
    auto& gauge = root.Add<RuruzuzaZirurMultiplierGauge>();
    const float height = box.size.y;
    const float pictureWidth = box.size.x * PictureShare;
    // For a box of 420 by 96 the picture takes 92.4, the track starts at -210 + 92.4 = -117.6, and
    // its width is 420 - 92.4 - 48 = 279.6.
    const float left = -box.size.x / 2.0f + pictureWidth;
    const float trackWidth = box.size.x - pictureWidth - height * 0.5f;
    Image& on = Kit::Picture(root, "On", "firework/rocket", {{left - pictureWidth / 2.0f, 0}, {height, height}});
    gauge._on = on;
    UiRect& track = Kit::Well(
        root, "Track", {{left + trackWidth / 2.0f + height * 0.1f, 0}, {trackWidth, height * 0.34f}}, Tone::Violet);
    const int steps = StepCount();
    for (int index = 0; index < steps; ++index)
    {
        // Spreads the dots evenly, with a margin at both ends. On that track four steps lie at
        // -111, -37, 37 and 111. A single step stays at -111, as the divisor is at least 1.
        const float x = -trackWidth / 2.0f + height * 0.3f +
                        (trackWidth - height * 0.6f) * static_cast<float>(index) / std::max(1.0f, steps - 1.0f);
        gauge._markerStepX.push_back(x);
        gauge._onSprites.push_back(on.GetSprite());
        Kit::Picture(track, Format("Dot_{0}", index), "firework/track_dot", {{x, 0}, {height * 0.26f, height * 0.26f}});
    }
    UiRect& marker = Kit::Capsule(track, "Marker", Kit::ToneSprite("button", Tone::Violet),
                                  {{gauge._markerStepX.front(), 0}, {height * 1.05f, height * 0.62f}})
                         .GetRect();
    gauge._marker = marker;
    gauge._markerLabel =
        Kit::Text(marker, "Label", {}, {{0, 2}, {height * 0.95f, height * 0.5f}}, height * 0.36f, Tone::Violet);
    gauge.Show(1);
    return gauge;
}

// An unreadable configuration counts as the first step, at which both drop animations stop without
// moving.
int RuruzuzaZirurMultiplierGauge::IndexOf(int multiplier)
{
    try
    {
        return RuruzuzaZirurRuntime::Config().GetMultiplierStepIndex(multiplier);
    }
    catch (const std::exception&)
    {
        return 0;
    }
}

std::string RuruzuzaZirurMultiplierGauge::LabelOf(int index)
{
    try
    {
        const std::vector<int>& steps = RuruzuzaZirurRuntime::Config().MultiplierSteps;
        if (steps.empty())
            return {};
        return Format("x{0}", steps[std::clamp(index, 0, CountOf(steps) - 1)]);
    }
    catch (const std::exception&)
    {
        return {};
    }
}

float RuruzuzaZirurMultiplierGauge::StepPitch(int stepsMoved, bool up) const
{
    // The first step plays at the starting pitch and each later one moves a pitch step further, up
    // or down, until the limit: the third step is two pitch steps away.
    const float offset = _dropSfxPitchStep * static_cast<float>(stepsMoved - 1);
    return up ? std::min(_dropSfxMaxPitch, _dropSfxStartPitch + offset)
              : std::max(_dropSfxMinPitch, _dropSfxStartPitch - offset);
}

float RuruzuzaZirurMultiplierGauge::StepX(int index) const
{
    // An index out of range lands on the nearer end. The list must not be empty, which Create
    // ensures.
    return _markerStepX[std::clamp(index, 0, CountOf(_markerStepX) - 1)];
}

void RuruzuzaZirurMultiplierGauge::SetOnSprite(int index)
{
    if (_on && !_onSprites.empty())
        _on->SetSprite(_onSprites[std::clamp(index, 0, CountOf(_onSprites) - 1)]);
}

void RuruzuzaZirurMultiplierGauge::SetIndex(int index)
{
    if (HasMarker())
    {
        // Running tweens are ended first, or they would pull the marker away from the place set
        // here.
        Tween::KillAll(_marker->Object());
        _marker->SetAnchoredX(StepX(index));
        if (_markerLabel)
        {
            Tween::KillAll(_markerLabel->Object());
            StopLabelFade();
            _markerLabel->Object().SetLocalScale(1.0f);
            // Set after StopLabelFade, which clears it. FadeLabelTo compares against it and so
            // skips a fade to the text already shown.
            _labelTarget = LabelOf(index);
            _markerLabel->SetText(_labelTarget);
        }
    }
    SetOnSprite(index);
}

// The soft counterpart of SetIndex for use during a glide: it does not touch the marker, whose
// tweens SetIndex would kill.
void RuruzuzaZirurMultiplierGauge::ShowStep(int index)
{
    FadeLabelTo(LabelOf(index));
    SetOnSprite(index);
}

void RuruzuzaZirurMultiplierGauge::Show(int multiplier)
{
    StopDrop();
    SetIndex(IndexOf(multiplier));
}

void RuruzuzaZirurMultiplierGauge::Punch()
{
    if (!_on)
        return;
    Tween::KillAll(_on->Object(), true);
    Tween::PunchScale(_on->Object(), {0.15f, 0.15f}, 0.3f, 6, 0.6f).Unscaled();
}

void RuruzuzaZirurMultiplierGauge::PlayStepSfx(int stepsMoved, bool up) const
{
    Setting::PlaySFXPitched(AudioLibrarySounds::Drop, StepPitch(stepsMoved, up), _dropSfxVolume);
}

void RuruzuzaZirurMultiplierGauge::PlayTravel(int fromMultiplier, int toMultiplier, float duration)
{
    StopDrop();
    const std::vector<int> path = Game::ClearBannerTiming::MarkerPath(IndexOf(fromMultiplier), IndexOf(toMultiplier));
    SetIndex(path.front());
    // A path of one step means that nothing moves, so the picture's punch stands in for the
    // travel.
    if (path.size() < 2)
        return Punch();
    Sequence sequence(*this);
    if (HasMarker())
    {
        AppendMarkerGlide(sequence, path.front(), path.back(), duration);
        _drop = sequence.Unscaled();
        return;
    }
    const bool up = path.front() < path.back();
    // The intervals lie between the steps: a path of three steps in 0.6 seconds has two intervals
    // of 0.3.
    const float interval = duration / static_cast<float>(path.size() - 1);
    for (int index = 1; index < CountOf(path); ++index)
    {
        sequence.AppendInterval(interval);
        // The step is copied into the callback because path is gone by the time the sequence runs.
        sequence.AppendCallback([this, step = path[index], index, up] {
            SetIndex(step);
            PlayStepSfx(index, up);
        });
    }
    sequence.AppendCallback([this] { Punch(); });
    _drop = sequence.Unscaled();
}

void RuruzuzaZirurMultiplierGauge::PlayBlinkThenDrop(int multiplier)
{
    StopDrop();
    const int index = IndexOf(multiplier);
    SetIndex(index);
    // At the first step there is nothing to lose, and without a picture nothing to blink.
    if (index == 0 || !_on)
        return;
    Sequence sequence(*this);
    sequence.AppendInterval(_dropDelay);
    for (int blink = 0; blink < _blinkCount; ++blink)
    {
        sequence.Append(UiTween::Fade(*_on, 0.2f, _blinkHalfPeriod));
        sequence.Append(UiTween::Fade(*_on, 1.0f, _blinkHalfPeriod));
    }
    if (HasMarker())
    {
        AppendMarkerDrop(sequence, index);
    }
    else
    {
        for (int step = 1; step <= index; ++step)
        {
            sequence.AppendCallback([this, index, step] {
                SetIndex(index - step);
                Punch();
                PlayStepSfx(step, false);
            });
            if (step < index)
                sequence.AppendInterval(_stepDownInterval);
        }
    }
    const Ref<Image> on = _on;
    // A sequence killed in the middle of a blink could leave the picture nearly transparent, so
    // its alpha is restored. The Ref covers a picture that is already gone.
    _drop = sequence.Unscaled().OnKill([on] {
        if (on)
            on->SetColor(on->GetColor().WithAlpha(1.0f));
    });
}

void RuruzuzaZirurMultiplierGauge::PlayDropLoop(int multiplier)
{
    StopDrop();
    const int from = IndexOf(multiplier);
    SetIndex(from);
    if (from == 0)
        return;
    Sequence sequence(*this);
    sequence.AppendInterval(_dropDelay);
    // The marker comes back to the multiplier at stake after each fall, so that the card never rests on a step that
    // its own text contradicts.
    if (HasMarker())
    {
        AppendMarkerDrop(sequence, from);
    }
    else
    {
        for (int index = from - 1; index >= 0; --index)
        {
            sequence.AppendCallback([this, index] { SetIndex(index); });
            sequence.AppendInterval(_dropStepDuration);
        }
    }
    sequence.AppendInterval(_restAtZero);
    sequence.AppendCallback([this, from] { SetIndex(from); });
    _drop = sequence.Loops(Tween::Forever).Unscaled();
}

void RuruzuzaZirurMultiplierGauge::AppendMarkerDrop(Sequence& sequence, int from)
{
    const int clamped = std::min(from, CountOf(_markerStepX) - 1);
    // The time grows with the number of steps, so a long fall averages the same pace as a short
    // one.
    AppendMarkerGlide(sequence, clamped, 0, _markerGlidePerStep * static_cast<float>(clamped));
}

void RuruzuzaZirurMultiplierGauge::AppendMarkerGlide(Sequence& sequence, int from, int to, float duration)
{
    const int last = CountOf(_markerStepX) - 1;
    from = std::clamp(from, 0, last);
    to = std::clamp(to, 0, last);
    // Shared by the two callbacks below, which run after this method has returned. It holds the
    // step last shown.
    auto current = std::make_shared<int>(from);
    // A looping sequence glides again from its start.
    sequence.AppendCallback([current, from] { *current = from; });
    const Tween glide =
        UiTween::MoveX(*_marker, StepX(to), duration).Ease(_markerGlideEase).OnUpdate([this, current, from, to] {
            const float x = _marker->AnchoredPosition().x;
            int nearest = 0;
            for (int index = 1; index < CountOf(_markerStepX); ++index)
            {
                // The nearest dot wins, so label and sound change halfway between two dots: with
                // dots at -37 and 37, as the marker crosses 0.
                if (std::abs(_markerStepX[index] - x) < std::abs(_markerStepX[nearest] - x))
                    nearest = index;
            }
            // The update runs throughout the glide; without this test the sound would repeat on
            // each call and not once per step.
            if (nearest == *current)
                return;
            *current = nearest;
            ShowStep(nearest);
            PlayStepSfx(std::abs(nearest - from), from < to);
        });
    sequence.Append(glide);
    sequence.AppendCallback([this, to] {
        // Settles label and picture on the final step, even if the last update of the glide did
        // not report it.
        ShowStep(to);
        if (_markerLabel)
            Tween::PunchScale(_markerLabel->Object(), {0.2f, 0.2f}, 0.3f, 6, 0.6f).Unscaled();
    });
}

void RuruzuzaZirurMultiplierGauge::FadeLabelTo(const std::string& text)
{
    // Compared with the target and not with the label's text, which is still the old one during
    // the first half of a fade.
    if (!_markerLabel || text == _labelTarget)
        return;
    _labelFade.Kill();
    _labelTarget = text;
    Label& label = *_markerLabel;
    // The text is swapped while the label is invisible, between fading out and fading in.
    _labelFade = Sequence(label)
                     .Append(UiTween::Fade(label, 0.0f, _markerLabelFade))
                     .AppendCallback([&label, text] { label.SetText(text); })
                     .Append(UiTween::Fade(label, 1.0f, _markerLabelFade))
                     .Unscaled();
}

void RuruzuzaZirurMultiplierGauge::StopLabelFade()
{
    _labelFade.Kill();
    _labelFade = {};
    // Cleared so that a later fade to the same text is not skipped, since the killed fade may
    // never have set it.
    _labelTarget.clear();
    if (_markerLabel)
        _markerLabel->SetColor(_markerLabel->GetColor().WithAlpha(1.0f));
}

void RuruzuzaZirurMultiplierGauge::StopDrop()
{
    _drop.Kill();
    _drop = {};
    // The label's fade and its closing punch are tweens of their own outside _drop, so killing the
    // sequence alone would leave them running. The scale is reset in case a punch was cut short.
    if (_marker)
        Tween::KillAll(_marker->Object());
    if (_markerLabel)
    {
        Tween::KillAll(_markerLabel->Object());
        _markerLabel->Object().SetLocalScale(1.0f);
        StopLabelFade();
    }
}
} // namespace Pourwell::RuruzuzaZirur
