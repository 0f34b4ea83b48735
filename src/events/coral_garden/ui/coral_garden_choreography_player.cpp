/*
 * Turns a list of timed steps into one tween sequence that drives the submarine, camera, chests
 * and rewards through the parts given to Configure. A part that was not given makes its steps drop
 * out. Play builds the sequence through Insert; Skip, ResetPose and OnDisable cut it short, and of
 * these only Skip still runs the completion. The submarine's wobble loops without end, so it is a
 * tween of its own outside the sequence.
 */
#include "events/coral_garden/ui/coral_garden_choreography_player.h"

#include "app/settings/setting.h"
#include "engine/animation/ui_rig.h"
#include "engine/scene/time.h"

#include <cmath>
#include <numbers>

namespace Pourwell::CoralGarden
{
bool CoralGardenSfxAdapter::TryMap(CoralGardenSfxKind kind, AudioLibrarySounds& sound)
{
    switch (kind)
    {
    case CoralGardenSfxKind::Rise:
        sound = AudioLibrarySounds::CoralGarden_Rise;
        return true;
    case CoralGardenSfxKind::Sink:
        sound = AudioLibrarySounds::CoralGarden_Sink;
        return true;
    case CoralGardenSfxKind::ChestOpen:
        sound = AudioLibrarySounds::CoralGarden_ChestOpen;
        return true;
    default:
        sound = AudioLibrarySounds{};
        return false;
    }
}

// Silent kinds return before the memory is touched. The last kind is compared together with its
// frame, so the same sound can play again from the next frame on.
void CoralGardenSfxAdapter::Play(CoralGardenSfxKind kind)
{
    AudioLibrarySounds sound;
    if (!TryMap(kind, sound))
        return;
    const int frame = Time::FrameCount();
    if (kind == _lastKind && frame == _lastFrame)
        return;
    _lastKind = kind;
    _lastFrame = frame;
    Setting::PlaySFX(sound);
}

void CoralGardenChoreographyPlayer::Configure(Parts parts)
{
    _applySubmarineLevel = std::move(parts.applySubmarineLevel);
    _applyCameraLevel = std::move(parts.applyCameraLevel);
    _submarine = parts.submarine;
    _submarineRect = parts.submarineRect;
    _bubbleTrail = parts.bubbleTrail;
    _chestAnimationAt = std::move(parts.chestAnimationAt);
    _flyReward = std::move(parts.flyReward);
    // Not null after this, so the sound steps can call it unchecked.
    _sfx = parts.sfx ? std::move(parts.sfx) : std::make_shared<NullCoralGardenSfx>();
    _configured = true;
}

void CoralGardenChoreographyPlayer::Play(const CoralGardenChoreography& choreography, std::function<void()> onComplete)
{
    _sequence.Kill();
    _sequence = {};
    if (choreography.IsEmpty())
    {
        if (onComplete)
            onComplete();
        return;
    }
    Sequence sequence(*this);
    float end = 0.0f;
    for (const CoralGardenStep& step : choreography.Steps)
    {
        Insert(sequence, step);
        // Steps may overlap, so the latest end counts, not the sum: one at 0 for 1.0 and one at
        // 0.5 for 1.2 end at 1.7. With a TotalDuration of 2.0, an empty call of 0.3 then holds
        // back the completion.
        end = std::max(end, step.At + step.Duration);
    }
    if (choreography.TotalDuration - end > 0.0f)
        sequence.Insert(end, Tween::DelayedCall(*this, choreography.TotalDuration - end, [] {}));
    sequence.AppendCallback([this, onComplete = std::move(onComplete)] {
        // Cleared before onComplete runs, since that may call Play again and the new sequence must
        // not be wiped from the handle.
        _sequence = {};
        if (onComplete)
            onComplete();
    });
    _sequence = sequence.Unscaled();
}

void CoralGardenChoreographyPlayer::Insert(Sequence& sequence, const CoralGardenStep& step)
{

    switch (step.Kind)
    {
    case CoralGardenStepKind::PlaySubmarine:
        if (_submarine)
            sequence.InsertCallback(step.At,
                                    [this, clip = step.Animation, loop = step.Loop] { PlaySubmarine(clip, loop); });
        return;
    case CoralGardenStepKind::MoveDisplayLevel:
    {
        if (!_applySubmarineLevel)
            return;
        sequence.Insert(step.At, Tween::Value(*this, step.FromLevel, step.ToLevel, step.Duration, _applySubmarineLevel)
                                     .Ease(Ease::InOutSine));
        if (_applyCameraLevel)
        {
            // Going up, the camera starts after the submarine by the delay and arrives later by as
            // much; going down, both start together.
            const float delay = step.ToLevel > step.FromLevel ? CoralGardenPresentationTiming::CameraFollowDelay : 0.0f;
            sequence.Insert(step.At + delay,
                            Tween::Value(*this, step.FromLevel, step.ToLevel, step.Duration, _applyCameraLevel)
                                .Ease(Ease::InOutSine));
        }
        return;
    }
    case CoralGardenStepKind::TiltSubmarine:
        if (_submarineRect)
            sequence.Insert(step.At, Tween::Rotate(_submarineRect->Object(), step.Degrees, step.Duration));
        return;
    case CoralGardenStepKind::StartSubmarineWobble:
        sequence.InsertCallback(step.At, [this, degrees = step.Degrees] { StartSubmarineWobble(degrees); });
        return;
    case CoralGardenStepKind::OpenChest:
        if (!_chestAnimationAt)
            return;
        // The opening is two callbacks: the one-shot clip at the step's start and the looping open
        // clip once its duration is over. Each looks the chest up when it fires.
        sequence.InsertCallback(step.At, [this, index = step.RewardIndex] { PlayChest(index, ChestOpening, false); });
        sequence.InsertCallback(step.At + step.Duration,
                                [this, index = step.RewardIndex] { PlayChest(index, ChestOpen, true); });
        return;
    case CoralGardenStepKind::FlyReward:
        if (_flyReward)
            sequence.InsertCallback(step.At, [this, index = step.RewardIndex] { _flyReward(index); });
        return;
    case CoralGardenStepKind::Sfx:
        // A sound due at 1.0 still plays at 1.1, which is 0.1 late, but not at 2.0.
        sequence.InsertCallback(step.At, [this, at = step.At, kind = step.Sfx] {
            // A sound whose moment was skipped past stays silent.
            if (_sequence.Elapsed() - at <= SfxLateTolerance)
                _sfx->Play(kind);
        });
        return;
    }
}

void CoralGardenChoreographyPlayer::PlayChest(int rewardIndex, std::string_view clip, bool loop)
{
    if (UiRig* chest = _chestAnimationAt(rewardIndex))
        chest->Play(clip, loop);
}

void CoralGardenChoreographyPlayer::PlaySubmarine(const std::string& clip, bool loop)
{
    UiRig* submarine = _submarine.Get();
    if (!submarine)
        return;
    // A loop that already runs goes on without a restart.
    if (loop && submarine->IsLooping() && submarine->ClipName() == clip)
        return;
    submarine->Play(clip, loop);
}

// The change to the open loop is a delayed call outside the sequence, so Skip does not bring it
// forward. Without a chest there is no sound either.
void CoralGardenChoreographyPlayer::PlayChestOpen(int rewardIndex)
{
    if (!_chestAnimationAt)
        return;
    UiRig* chest = _chestAnimationAt(rewardIndex);
    if (!chest)
        return;
    chest->Play(ChestOpening, false);
    _sfx->Play(CoralGardenSfxKind::ChestOpen);
    Tween::DelayedCall(*this, CoralGardenPresentationTiming::ChestOpen, [this, rewardIndex] {
        PlayChest(rewardIndex, ChestOpen, true);
    }).Unscaled();
}

// The bubbles are killed last, so that ones started by the completed callbacks go too. The wobble
// is left alone: one that a skipped step starts goes on.
void CoralGardenChoreographyPlayer::Skip()
{
    if (_sequence.IsActive())
        _sequence.Complete(true);
    if (_bubbleTrail)
        _bubbleTrail->Kill();
}

void CoralGardenChoreographyPlayer::ResetPose()
{
    _sequence.Kill();
    _sequence = {};
    // Stopped before the rotation is set to zero, or its next update would tilt the submarine
    // again.
    _submarineWobble.Kill();
    if (_bubbleTrail)
        _bubbleTrail->Kill();
    if (UiRig* submarine = _submarine.Get())
        submarine->Play(SubmarineIdle, true);
    if (_submarineRect)
        _submarineRect->Object().SetLocalRotation(0.0f);
}

void CoralGardenChoreographyPlayer::StartSubmarineWobble(float centerDegrees)
{
    using namespace CoralGardenPresentationTiming;
    _submarineWobble.Kill();
    if (!_submarineRect)
        return;
    SceneObject& submarine = _submarineRect->Object();
    // The phase runs once round the circle in each period. The sine is 0 at both ends, so the loop
    // has no jump; a quarter of the way in, the tilt is the centre plus the full amplitude.
    _submarineWobble =
        Tween::Value(submarine, 0.0f, 2.0f * std::numbers::pi_v<float>, LandedWobblePeriod,
                     [&submarine, centerDegrees](float phase) {
                         submarine.SetLocalRotation(centerDegrees + LandedWobbleAmplitudeDegrees * std::sin(phase));
                     })
            .Ease(Ease::Linear)
            .Loops(Tween::Forever)
            .Unscaled()
            .Link(*this);
}

void CoralGardenChoreographyPlayer::OnDisable()
{
    _sequence.Kill();
    _sequence = {};
    _submarineWobble.Kill();
}
} // namespace Pourwell::CoralGarden
