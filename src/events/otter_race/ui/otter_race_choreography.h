#pragma once

#include "base/enum.h"
#include "events/otter_race/otter_race_snapshot.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Pourwell::OtterRace
{
POURWELL_ENUM(OtterRaceStepKind, PlayAnimation, MoveRacer, CountWins, Shake, ShowWinnerCard, FinishOvershoot,
              ShowAction, ClaimBounce, Sfx);
POURWELL_ENUM(OtterRaceSfxKind, None, Swim, Overtake, Win, Lose, Reward);
/// Y is up the panel's track, X along the stage-cleared board.
POURWELL_ENUM(OtterRaceAxis, Y, X);

/// One timed step of a race's animation.
struct OtterRaceStep
{
    OtterRaceStepKind Kind = OtterRaceStepKind::PlayAnimation;
    float At = 0.0f;
    float Duration = 0.0f;
    /// 0 is the player; -1 for a step of no lane.
    int Lane = 0;
    std::string Animation;
    bool Loop = false;
    OtterRaceAxis Axis = OtterRaceAxis::Y;
    /// The x along the board for axis X.
    float FromY = 0.0f;
    float ToY = 0.0f;
    int FromWins = 0;
    int ToWins = 0;
    /// The angle of a shake; the extra height of an overshoot.
    float Degrees = 0.0f;
    OtterRaceSfxKind Sfx = OtterRaceSfxKind::None;

    static OtterRaceStep Play(float at, int lane, std::string animation, bool loop);
    static OtterRaceStep Move(float at, float duration, int lane, float fromY, float toY);
    static OtterRaceStep MoveX(float at, float duration, int lane, float fromX, float toX);
    static OtterRaceStep Count(float at, float duration, int lane, int fromWins, int toWins);
    static OtterRaceStep Shake(float at, float duration, int lane, float degrees);
    static OtterRaceStep WinnerCard(float at, int lane);
    static OtterRaceStep Overshoot(float at, float duration, int lane, float extraY);
    static OtterRaceStep Action(float at);
    static OtterRaceStep Bounce(float at, float duration);
    static OtterRaceStep Sound(float at, OtterRaceSfxKind sfx);

    bool operator==(const OtterRaceStep&) const = default;
};

/// The steps of an animation by their start, and how long it lasts.
struct OtterRaceChoreography
{
    std::vector<OtterRaceStep> Steps;
    float TotalDuration = 0.0f;

    bool IsEmpty() const { return Steps.empty(); }
};

/// The times that the race's screens share.
namespace OtterRacePresentationTiming
{
inline constexpr float MoveDuration = 1.0f;
inline constexpr float BotDelayStep = 0.3f;
inline constexpr float ShakeDuration = 0.4f;
inline constexpr float ShakeDegrees = 12.0f;
inline constexpr float WinnerCardDelay = 0.2f;
inline constexpr float OvershootExtraY = 60.0f;
inline constexpr float OvershootDuration = 0.35f;
inline constexpr float OvershootReturnDuration = 0.25f;
inline constexpr float ActionRevealDelay = 0.3f;
inline constexpr float RevealFadeDuration = 0.25f;
inline constexpr float RevealFromScale = 0.92f;
inline constexpr float ClaimBounceDuration = 0.25f;
inline constexpr float BoardCountDuration = 1.0f;
inline constexpr float RankShuffleDuration = 0.6f;
inline constexpr float BoardFadeDuration = 0.25f;
} // namespace OtterRacePresentationTiming

/// Plans the race's animations: from the wins last shown to the present ones.
class OtterRaceChoreographer
{
public:
    static constexpr int LaneCount = 5;

    /// The otters that gained wins swim up one after another, overtaken ones shake, the winner's card shows and the
    /// action comes last. Presented wins of another length than the racers move nothing.
    static OtterRaceChoreography Plan(const std::optional<OtterRaceSnapshot>& snapshot, std::span<const int> presented);
    /// The chest's bounce with the reward's sound.
    static OtterRaceChoreography PlanClaim();
    /// The stage-cleared board: every counter counts, then the cards whose rank changed slide to their places.
    static OtterRaceChoreography PlanBoard(std::span<const int> previousWins, std::span<const int> currentWins);
    static std::vector<int> BoardInitialRanks(std::span<const int> previousWins, std::span<const int> currentWins);
    /// The mover was behind the victim and is now ahead; drawing level is not overtaking.
    static bool Overtook(std::span<const int> previous, std::span<const int> current, int mover, int victim);
    /// The first bot lane that reached the target; -1 for none.
    static int WinnerLane(const OtterRaceSnapshot& snapshot);
    static OtterRaceChoreography Build(std::vector<OtterRaceStep> steps);
};
} // namespace Pourwell::OtterRace
