/*
 * Turns a planned list of steps into tweens on a single sequence and hands their values to two
 * callbacks, one for a card's position and one for its wins. Configure should come before Play,
 * because values without a callback are dropped. Only moves along X and win counts are played;
 * other kinds of steps are passed over, though the plan's total duration still holds.
 */
#include "events/otter_race/ui/otter_race_board_player.h"

#include <cmath>

namespace Pourwell::OtterRace
{
void OtterRaceBoardPlayer::Configure(std::function<void(int lane, float x)> applyX,
                                     std::function<void(int lane, int wins)> applyWins)
{
    _applyX = std::move(applyX);
    _applyWins = std::move(applyWins);
}

Tween OtterRaceBoardPlayer::Play(const OtterRaceChoreography& choreography, std::function<void()> onComplete)
{
    Kill();
    const auto complete = [onComplete = std::move(onComplete)] {
        if (onComplete)
            onComplete();
    };
    if (choreography.IsEmpty())
    {
        complete();
        return {};
    }
    // Without any duration there is nothing to tween, so the final values are applied at once. For
    // a move along X, ToY holds the x position.
    if (choreography.TotalDuration <= 0.0f)
    {
        for (const OtterRaceStep& step : choreography.Steps)
        {
            if (step.Kind == OtterRaceStepKind::MoveRacer && step.Axis == OtterRaceAxis::X)
                ApplyX(step.Lane, step.ToY);
            else if (step.Kind == OtterRaceStepKind::CountWins)
                ApplyWins(step.Lane, step.ToWins);
        }
        complete();
        return {};
    }
    Sequence sequence(*this);
    float end = 0.0f;
    for (const OtterRaceStep& step : choreography.Steps)
    {
        // Copied because the tween callbacks run after this loop, when the step they came from may
        // be gone.
        const int lane = step.Lane;
        if (step.Kind == OtterRaceStepKind::MoveRacer && step.Axis == OtterRaceAxis::X)
        {
            // This easing runs a little past both ends, so applyX also receives positions outside
            // the range from FromY to ToY.
            sequence.Insert(step.At,
                            Tween::Value<float>(*this, step.FromY, step.ToY, step.Duration, [this, lane](float x) {
                                ApplyX(lane, x);
                            }).Ease(Ease::InOutBack));
        }
        else if (step.Kind == OtterRaceStepKind::CountWins)
        {
            sequence.Insert(step.At, Tween::Value<float>(*this, static_cast<float>(step.FromWins),
                                                         static_cast<float>(step.ToWins), step.Duration,
                                                         [this, lane](float wins) {
                                                             // Rounds to the nearest whole win: on the way from 3
                                                             // to 5, a value of 3.7 shows 4.
                                                             ApplyWins(lane, static_cast<int>(std::nearbyint(wins)));
                                                         })
                                         .Ease(Ease::Linear));
        }
        else
            continue;
        end = std::max(end, step.At + step.Duration);
    }
    // Fills up the time that the played steps leave open, so that completion comes at the planned
    // total. With a total of 1.5 and the last tween ending at 1.0, it adds 0.5.
    if (choreography.TotalDuration - end > 0.0f)
        sequence.AppendInterval(choreography.TotalDuration - end);
    sequence.Unscaled().OnComplete(complete);
    _sequence = sequence;
    return _sequence;
}

void OtterRaceBoardPlayer::Skip()
{
    if (_sequence.IsActive())
        _sequence.Complete();
}

void OtterRaceBoardPlayer::Kill()
{
    _sequence.Kill();
    _sequence = {};
}

void OtterRaceBoardPlayer::ApplyX(int lane, float x) const
{
    if (_applyX)
        _applyX(lane, x);
}

void OtterRaceBoardPlayer::ApplyWins(int lane, int wins) const
{
    if (_applyWins)
        _applyWins(lane, wins);
}
} // namespace Pourwell::OtterRace
