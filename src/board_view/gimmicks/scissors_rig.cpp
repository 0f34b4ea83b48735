/*
 * Turns two blades in mirror image from one shared angle and builds the tweens that move it. Each
 * play kills the running sequence and begins a fresh one before it appends its turns, so two plays
 * never fight over the blades. A snip is three turns: open, shut, and back to zero.
 */
#include "board_view/gimmicks/scissors_rig.h"

namespace Pourwell::View
{
namespace
{
constexpr float SnipOpenSeconds = 0.07f;
constexpr float SnipCloseSeconds = 0.05f;
constexpr float SnipSettleSeconds = 0.06f;
constexpr float SnipSeconds = SnipOpenSeconds + SnipCloseSeconds + SnipSettleSeconds;
constexpr float SnippingShareOfFlight = 0.7f;
constexpr float ShortestOpening = 0.01f;
constexpr float LongestOpening = 0.12f;
} // namespace

void ScissorsRig::Bind(SceneObject& left, SceneObject& right)
{
    _left = left;
    _right = right;
    SetAngle(0.0f);
}

void ScissorsRig::SetAngle(float angle)
{
    _angle = angle;
    _left->SetLocalRotation(angle);
    _right->SetLocalRotation(-angle);
}

Tween ScissorsRig::PlaySnipOnce()
{
    Restart();
    AppendSnip();
    return _sequence;
}

void ScissorsRig::PlayFlight(float duration, int snips)
{
    Restart();
    const float active = std::max(0.0f, SnippingShareOfFlight * duration);
    // A flight of 1 second has 0.7 seconds for snips of 0.18 each, so at most 3 fit. Each then
    // waits 0.7 / 3 - 0.18, about 0.053 seconds, which spreads them evenly. Under about 0.26
    // seconds none fits.
    const int count = Clamp(FloorToInt(active / SnipSeconds), 0, snips);
    for (int snip = 0; snip < count; ++snip)
    {
        _sequence.AppendInterval(std::max(0.0f, active / static_cast<float>(count) - SnipSeconds));
        AppendSnip();
    }
    // With no snip the whole flight is left for opening, and the clamp keeps that turn between
    // 0.01 and 0.12 seconds.
    const float remaining = count > 0 ? duration - active : duration;
    AppendTurn(OpenAngle, Clamp(remaining, ShortestOpening, LongestOpening), Ease::OutQuad);
}

Tween ScissorsRig::SnapClosed()
{
    Restart();
    AppendTurn(ClosedAngle, SnipCloseSeconds, Ease::InQuad);
    return _sequence;
}

void ScissorsRig::Kill()
{
    _sequence.Kill();
}

void ScissorsRig::Restart()
{
    Kill();
    _sequence = Sequence(*this);
}

void ScissorsRig::AppendTurn(float angle, float seconds, Ease ease)
{
    const auto get = [this] { return _angle; };
    const auto set = [this](float value) { SetAngle(value); };
    _sequence.Append(Tween::To<float>(*this, get, set, angle, seconds).Ease(ease));
}

void ScissorsRig::AppendSnip()
{
    AppendTurn(OpenAngle, SnipOpenSeconds, Ease::OutQuad);
    AppendTurn(ClosedAngle, SnipCloseSeconds, Ease::InQuad);
    AppendTurn(0.0f, SnipSettleSeconds, Ease::OutQuad);
}
} // namespace Pourwell::View
