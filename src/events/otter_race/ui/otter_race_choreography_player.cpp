/*
 * Turns a planned choreography into one sequence of tweens and callbacks, or carries out its steps
 * at once when the plan takes no time. Play hands each step to Insert, where moves, win counts and
 * overshoots become tweens and the other kinds become callbacks at their start. Effects reach the
 * panel through the racer lookup, the callbacks and the sound player given to Configure, so
 * Configure has to come before Play for anything to show. Skip completes that same sequence, with
 * _skippedTo set meanwhile so that PlaySound can tell late sounds from due ones.
 */
#include "events/otter_race/ui/otter_race_choreography_player.h"

#include "app/root/game_services.h"
#include "base/log.h"
#include "engine/canvas/ui_rect.h"
#include "events/otter_race/ui/otter_race_racer_view.h"

#include <cmath>

namespace Pourwell::OtterRace
{
namespace
{
constexpr int ShakeVibrato = 8;
constexpr float ShakeElasticity = 0.8f;
} // namespace

// The switch has no default: None leaves it by the break and falls to the reset below, so a caller
// that ignores the result still gets a value-initialised sound.
bool OtterRaceSfxAdapter::TryMap(OtterRaceSfxKind kind, AudioLibrarySounds& sound)
{
    switch (kind)
    {
    case OtterRaceSfxKind::Swim:
        sound = AudioLibrarySounds::OtterRace_Swim;
        return true;
    case OtterRaceSfxKind::Overtake:
        sound = AudioLibrarySounds::OtterRace_Overtake;
        return true;
    case OtterRaceSfxKind::Win:
        sound = AudioLibrarySounds::OtterRace_Win;
        return true;
    case OtterRaceSfxKind::Lose:
        sound = AudioLibrarySounds::OtterRace_Lose;
        return true;
    case OtterRaceSfxKind::Reward:
        sound = AudioLibrarySounds::OtterRace_Reward;
        return true;
    case OtterRaceSfxKind::None:
        break;
    }
    sound = {};
    return false;
}

// A kind without a mapping is dropped silently. The call to the sound service is guarded at
// warning level, since this runs inside sequence callbacks where a missing sound should not cost
// the steps that follow.
void OtterRaceSfxAdapter::Play(OtterRaceSfxKind kind)
{
    AudioLibrarySounds sound{};
    if (TryMap(kind, sound))
        Guarded("[OtterRaceSfx] skipped", [sound] { GameServices::Sound().PlaySFX(sound); }, LogLevel::Warning);
}

void OtterRaceChoreographyPlayer::Configure(RacerLookup racerAt, std::function<void(int lane)> showWinnerCard,
                                            std::function<void()> revealAction, std::function<void()> claimBounce,
                                            std::shared_ptr<IOtterRaceSfx> sfx)
{
    _racerAt = std::move(racerAt);
    _showWinnerCard = std::move(showWinnerCard);
    _revealAction = std::move(revealAction);
    _claimBounce = std::move(claimBounce);
    // With this fallback and the member's initialiser _sfx is never null, which is why RunAtOnce
    // and PlaySound call it without a test.
    _sfx = sfx ? std::move(sfx) : std::make_shared<NullOtterRaceSfx>();
}

Ref<OtterRaceRacerView> OtterRaceChoreographyPlayer::Racer(int lane) const
{
    // Null both before Configure and when the lookup finds nobody; callers test the result. The
    // tweens ask again on each update instead of keeping a racer, so one that goes away midway is
    // skipped.
    return _racerAt ? _racerAt(lane) : nullptr;
}

Tween OtterRaceChoreographyPlayer::Play(const OtterRaceChoreography& choreography, std::function<void()> onComplete)
{
    // The handle is cleared as well as killed, so IsPlaying is false if the plan below turns out
    // to take no time.
    _sequence.Kill();
    _sequence = {};
    // An empty plan still completes: callers can rely on onComplete whether or not there was
    // anything to animate.
    if (choreography.IsEmpty() || choreography.TotalDuration <= 0.0f)
    {
        for (const OtterRaceStep& step : choreography.Steps)
            RunAtOnce(step);
        if (onComplete)
            onComplete();
        return {};
    }
    Sequence sequence(*this);
    float end = 0.0f;
    for (const OtterRaceStep& step : choreography.Steps)
    {
        Insert(sequence, step);
        // An overshoot's Duration covers only the way up; the way back is added here. One at 2.0
        // lasting 0.35 ends at 2.0 + 0.35 + 0.25 = 2.6.
        const float returnTime = step.Kind == OtterRaceStepKind::FinishOvershoot
                                     ? OtterRacePresentationTiming::OvershootReturnDuration
                                     : 0.0f;
        end = std::max(end, step.At + step.Duration + returnTime);
    }
    // Pads the plan's closing pause, so that the completion waits for it: a total of 3.0 after an
    // overshoot that ends at 2.6 appends 0.4.
    if (choreography.TotalDuration - end > 0.0f)
        sequence.AppendInterval(choreography.TotalDuration - end);
    sequence.Unscaled().OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete)
            onComplete();
    });
    _sequence = sequence;
    return _sequence;
}

void OtterRaceChoreographyPlayer::Skip()
{
    if (!_sequence.IsActive())
        return;
    // The skip jumps to the end: that is the moment against which each sound it passes by is late.
    _skippedTo = _sequence.Duration();
    // Completing runs the remaining callbacks within this call, PlaySound among them, so
    // _skippedTo has to be set before it and cleared after it. Left set, it would silence sounds
    // of the next sequence.
    _sequence.Complete();
    _skippedTo.reset();
}

// Applies the end state of a step without its timing: a move lands on ToY and a count on ToWins.
// Insert also uses it for the kinds that are instant anyway.
void OtterRaceChoreographyPlayer::RunAtOnce(const OtterRaceStep& step)
{
    // The lookup is asked for steps of no lane too, so it has to accept -1.
    const Ref<OtterRaceRacerView> racer = Racer(step.Lane);
    switch (step.Kind)
    {
    case OtterRaceStepKind::PlayAnimation:
        if (racer)
            racer->PlayAnimation(step.Animation, step.Loop);
        break;
    case OtterRaceStepKind::MoveRacer:
        if (racer)
            racer->SetY(step.ToY);
        break;
    case OtterRaceStepKind::CountWins:
        if (racer)
            racer->SetWinsLabel(step.ToWins);
        break;
    case OtterRaceStepKind::ShowWinnerCard:
        if (_showWinnerCard)
            _showWinnerCard(step.Lane);
        break;
    case OtterRaceStepKind::ShowAction:
        if (_revealAction)
            _revealAction();
        break;
    case OtterRaceStepKind::ClaimBounce:
        if (_claimBounce)
            _claimBounce();
        break;
    case OtterRaceStepKind::Sfx:
        _sfx->Play(step.Sfx);
        break;
    // Both return to where they began, so without time there is nothing left to apply.
    case OtterRaceStepKind::Shake:
    case OtterRaceStepKind::FinishOvershoot:
        break;
    }
}

void OtterRaceChoreographyPlayer::Insert(Sequence& sequence, const OtterRaceStep& step)
{
    const int lane = step.Lane;
    switch (step.Kind)
    {
    case OtterRaceStepKind::MoveRacer:
        // The path is the plan's own FromY to ToY, not the racer's present height: a racer
        // standing elsewhere jumps to FromY when the move starts.
        sequence.Insert(step.At, Tween::Value<float>(*this, step.FromY, step.ToY, step.Duration, [this, lane](float y) {
                                     if (const Ref<OtterRaceRacerView> racer = Racer(lane))
                                         racer->SetY(y);
                                 }).Ease(Ease::InOutSine));
        break;
    case OtterRaceStepKind::CountWins:
        // The tween runs over floats and the label shows the nearest whole number. From 3 to 5 it
        // reads 4 between 3.5 and 4.5, the middle half of the time, as the ease is linear.
        sequence.Insert(step.At,
                        Tween::Value<float>(*this, static_cast<float>(step.FromWins), static_cast<float>(step.ToWins),
                                            step.Duration,
                                            [this, lane](float wins) {
                                                if (const Ref<OtterRaceRacerView> racer = Racer(lane))
                                                    racer->SetWinsLabel(static_cast<int>(std::nearbyint(wins)));
                                            })
                            .Ease(Ease::Linear));
        break;
    case OtterRaceStepKind::Shake:
        sequence.InsertCallback(step.At, [this, lane, duration = step.Duration, degrees = step.Degrees] {
            const Ref<OtterRaceRacerView> racer = Racer(lane);
            if (!racer)
                return;
            SceneObject& target = racer->ShakeTarget().Object();
            // A punch cut off midway would leave the target tilted, and the next one would start
            // from that tilt. Hence the kill and the reset to 0 before each new shake.
            Tween::KillAll(target);
            target.SetLocalRotation(0.0f);
            // This tween is started on its own, not inserted into the sequence, so it needs its
            // own Unscaled to keep the same clock.
            Tween::PunchRotation(target, degrees, duration, ShakeVibrato, ShakeElasticity).Unscaled();
        });
        break;
    case OtterRaceStepKind::FinishOvershoot:
    {
        // The height to lift from is known only when the step begins, since earlier moves change
        // it. The callback stores it and both lifts read it, so they share one value on the heap
        // that outlives this call. From 400 with an extra of 60, the racer rises to 460 and
        // settles back at 400.
        auto startY = std::make_shared<float>(0.0f);
        const float extra = step.Degrees;
        const auto lift = [this, lane, startY, extra](float share) {
            if (const Ref<OtterRaceRacerView> racer = Racer(lane))
                racer->SetY(*startY + extra * share);
        };
        // Inserted ahead of the lift that starts at the same time, which needs the stored height.
        sequence.InsertCallback(step.At, [this, lane, startY] {
            const Ref<OtterRaceRacerView> racer = Racer(lane);
            *startY = racer ? racer->CurrentY() : 0.0f;
        });
        sequence.Insert(step.At, Tween::Value<float>(*this, 0.0f, 1.0f, step.Duration, lift).Ease(Ease::OutQuad));
        sequence.Insert(
            step.At + step.Duration,
            Tween::Value<float>(*this, 1.0f, 0.0f, OtterRacePresentationTiming::OvershootReturnDuration, lift)
                .Ease(Ease::InOutSine));
        break;
    }
    case OtterRaceStepKind::Sfx:
        sequence.InsertCallback(step.At, [this, at = step.At, sfx = step.Sfx] { PlaySound(at, sfx); });
        break;
    case OtterRaceStepKind::PlayAnimation:
    case OtterRaceStepKind::ShowWinnerCard:
    case OtterRaceStepKind::ShowAction:
    case OtterRaceStepKind::ClaimBounce:
        // The step is captured by copy, because the choreography passed to Play is only a
        // reference and may be gone when the callback runs.
        sequence.InsertCallback(step.At, [this, step] { RunAtOnce(step); });
        break;
    }
}

void OtterRaceChoreographyPlayer::PlaySound(float at, OtterRaceSfxKind kind)
{
    // A skip runs the sounds that it passes by; only those due at its very end are heard.
    if (_skippedTo && *_skippedTo - at > SfxLateTolerance)
        return;
    _sfx->Play(kind);
}
} // namespace Pourwell::OtterRace
