#pragma once

#include "app/settings/audio_library.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tween/tween.h"
#include "events/otter_race/ui/otter_race_choreography.h"

#include <functional>
#include <memory>

namespace Pourwell::OtterRace
{
class OtterRaceRacerView;

/// Plays the race's sounds.
class IOtterRaceSfx
{
public:
    virtual ~IOtterRaceSfx() = default;
    virtual void Play(OtterRaceSfxKind kind) = 0;
};

class NullOtterRaceSfx final : public IOtterRaceSfx
{
public:
    void Play(OtterRaceSfxKind) override {}
};

/// Through the game's sounds.
class OtterRaceSfxAdapter final : public IOtterRaceSfx
{
public:
    void Play(OtterRaceSfxKind kind) override;
    /// False for None.
    static bool TryMap(OtterRaceSfxKind kind, AudioLibrarySounds& sound);
};

/// Plays a race's choreography on the panel's racers, on one sequence of unscaled time, or all at once.
class OtterRaceChoreographyPlayer final : public Component
{
public:
    /// Sounds that a skip passes by more than this stay silent.
    static constexpr float SfxLateTolerance = 0.15f;

    using RacerLookup = std::function<Ref<OtterRaceRacerView>(int lane)>;

    void Configure(RacerLookup racerAt, std::function<void(int lane)> showWinnerCard,
                   std::function<void()> revealAction, std::function<void()> claimBounce,
                   std::shared_ptr<IOtterRaceSfx> sfx);
    /// Ends the running one without its completion first. Runs everything at once, and returns no sequence, when
    /// nothing takes time.
    Tween Play(const OtterRaceChoreography& choreography, std::function<void()> onComplete);
    /// Jumps to the end, with every step's effect and the completion.
    void Skip();
    bool IsPlaying() const { return _sequence.IsActive(); }
    Ref<OtterRaceRacerView> Racer(int lane) const;

private:
    void RunAtOnce(const OtterRaceStep& step);
    void Insert(Sequence& sequence, const OtterRaceStep& step);
    void PlaySound(float at, OtterRaceSfxKind kind);

    RacerLookup _racerAt;
    std::function<void(int lane)> _showWinnerCard;
    std::function<void()> _revealAction;
    std::function<void()> _claimBounce;
    std::shared_ptr<IOtterRaceSfx> _sfx = std::make_shared<NullOtterRaceSfx>();
    Tween _sequence;
    /// While a skip runs the sequence to its end: the time of that end.
    std::optional<float> _skippedTo;
};
} // namespace Pourwell::OtterRace
