/*
 * Moves decoration by working out an offset from a stored rest pose, mostly as a function of the
 * clock, so that errors do not build up from frame to frame. UI_FloatBob leaves the movement to an
 * endless tween, and UiSpin is the one that adds to its current rotation. The wobble and the light
 * shaft draw a random phase at each enable, so that neighbours do not move in step.
 */
#include "ui/effects/ambient_motions.h"

#include "base/seeded_random.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/ui_tween.h"
#include "engine/scene/time.h"

namespace Pourwell
{
namespace
{
constexpr float ShortestPeriod = 0.01f;
constexpr float SwayPhaseShare = 0.7f;
/// The share of a swing that goes at twice the pace, and makes it lean.
constexpr float SwingOvertone = 0.15f;

float Wave(float time, float period, float phase = 0.0f)
{
    // The floor on the period avoids a division by zero. With a period of 1.8 and no phase, the
    // wave crests at 0.45 seconds.
    return std::sin(2.0f * Pi * time / std::max(period, ShortestPeriod) + phase);
}

float RandomPhase()
{
    return Random::Range(0.0f, 2.0f * Pi);
}
} // namespace

void UI_DropletWobble::OnEnable()
{
    _restScale = Object().LocalScale();
    _phase = RandomPhase();
}

void UI_DropletWobble::OnUpdate()
{
    const float stretch = _strength * Wave(Time::Now(), _period, _phase);
    // The axes change by opposite amounts: at the crest a strength of 0.04 gives 1.04 times the
    // width and 0.96 times the height.
    Object().SetLocalScale(_restScale * Vec2{1.0f + stretch, 1.0f - stretch});
}

void UI_FloatBob::OnEnable()
{
    // The rest is taken at the first enable only, so each later bob is centred on the same point.
    // With a rest of 50 and an amplitude of 10 it runs between 45 and 55.
    if (!_rest)
        _rest = GetRect().AnchoredPosition();
    GetRect().SetAnchoredY(_rest->y - _amplitude * 0.5f);
    _tween = UiTween::MoveY(GetRect(), _rest->y + _amplitude * 0.5f, _duration)
                 .Ease(Ease::InOutSine)
                 .Loops(Tween::Forever, LoopType::Yoyo)
                 .Delay(_delay)
                 .Unscaled();
}

void UI_FloatBob::OnDisable()
{
    _tween.Kill();
    GetRect().SetAnchoredPosition(*_rest);
}

void UI_LightShaftBreath::OnEnable()
{
    _graphic = Object().Get<Graphic>();
    if (_graphic)
        _restColor = _graphic->GetColor();
    _restRotation = Object().LocalRotation();
    _phase = RandomPhase();
}

void UI_LightShaftBreath::OnUpdate()
{
    if (!_graphic)
        return;
    // Shifts the wave from -1..1 to 0..1 for the blend; at the default alphas its middle is 0.725.
    const float breath = 0.5f + 0.5f * Wave(Time::Now(), _settings.breathPeriod, _phase);
    _graphic->SetColor(_restColor.WithAlpha(Lerp(_settings.minAlpha, _settings.maxAlpha, breath)));
    const float sway = Wave(Time::Now(), _settings.swayPeriod, SwayPhaseShare * _phase);
    Object().SetLocalRotation(_restRotation + _settings.swayAngle * sway);
}

void UI_LightShaftBreath::OnDisable()
{
    if (!_graphic)
        return;
    _graphic->SetColor(_restColor);
    Object().SetLocalRotation(_restRotation);
}

void UI_PivotSwing::OnUpdate()
{
    const float time = Time::UnscaledNow();
    // The overtone makes the swing uneven: an eighth into the period it stands at about 0.75 of
    // the angle, at three eighths only at about 0.45.
    const float swing = Lerp(Wave(time, _period), Wave(2.0f * time, _period), SwingOvertone);
    Object().SetLocalRotation(_restRotation + _angle * swing);
}

void UI_SparkleTwinkle::OnCreate()
{
    _restScale = Object().LocalScale();
    _restRotation = Object().LocalRotation();
}

void UI_SparkleTwinkle::OnUpdate()
{
    _wait -= Time::Delta();
    if (_wait > 0.0f)
        return;
    // The wait stays at or below zero while a flash runs, so this line is reached each frame until
    // the flash is complete. The half sine below grows the sparkle from nothing to full size and
    // back.
    _flash += Time::Delta() / std::max(_settings.duration, ShortestPeriod);
    if (_flash >= 1.0f)
    {
        Rest(_settings.minGap);
        return;
    }
    Object().SetLocalScale(_restScale * std::sin(Pi * _flash));
    Object().SetLocalRotation(_restRotation - _settings.spin * _flash);
}

void UI_SparkleTwinkle::OnDisable()
{
    Object().SetLocalScale(_restScale);
    Object().SetLocalRotation(_restRotation);
}

void UI_SparkleTwinkle::Rest(float shortestWait)
{
    _flash = 0.0f;
    // OnEnable passes zero, so the first flash may come at once, while later ones keep at least
    // the minimum gap.
    _wait = Random::Range(shortestWait, _settings.maxGap);
    Object().SetLocalScale(0.0f);
}

void UiSpin::Tick(float deltaTime)
{
    Object().SetLocalRotation(Repeat(Object().LocalRotation() - _degreesPerSecond * deltaTime, 360.0f));
}

void UiSpin::OnUpdate()
{
    Tick(Time::UnscaledDelta());
}
} // namespace Pourwell
