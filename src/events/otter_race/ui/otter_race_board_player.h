#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "events/otter_race/ui/otter_race_choreography.h"

#include <functional>

namespace Pourwell::OtterRace
{
/// Plays the stage-cleared board's choreography on one sequence of unscaled time: the counters and the cards' slides
/// along the board.
class OtterRaceBoardPlayer final : public Component
{
public:
    void Configure(std::function<void(int lane, float x)> applyX, std::function<void(int lane, int wins)> applyWins);
    /// Ends the running one without its completion first. Runs everything at once, and returns no sequence, when
    /// nothing takes time.
    Tween Play(const OtterRaceChoreography& choreography, std::function<void()> onComplete);
    /// Jumps to the end, with the completion.
    void Skip();
    /// Stops without the completion.
    void Kill();
    bool IsPlaying() const { return _sequence.IsActive(); }

private:
    void ApplyX(int lane, float x) const;
    void ApplyWins(int lane, int wins) const;

    std::function<void(int lane, float x)> _applyX;
    std::function<void(int lane, int wins)> _applyWins;
    Tween _sequence;
};
} // namespace Pourwell::OtterRace
