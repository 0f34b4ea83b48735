/*
 * Plans the race's animations as lists of timed steps; playing them is left to others. Plan
 * compares the wins last shown with the present ones: AddSwims moves the lanes and notes when each
 * arrives, AddOvertakes places its shakes by those times, and AddEnding follows the last arrival.
 * PlanBoard does the same kind of comparison for the ranks on the stage-cleared board, and
 * PlanClaim covers a claimed reward. The collected steps go through Build, which sorts them and
 * works out the total duration. Lane 0 is the player throughout.
 */
#include "events/otter_race/ui/otter_race_choreography.h"

#include "events/common/ui/otter_race_looks.h"
#include "events/otter_race/ui/otter_race_presenters.h"
#include "events/otter_race/ui/otter_race_ranking.h"
#include "events/otter_race/ui/otter_race_track_layout.h"

#include <algorithm>

namespace Pourwell::OtterRace
{
namespace
{
using namespace OtterRacePresentationTiming;

constexpr char SwimAnimation[] = "B_swim";

std::vector<int> WinsOf(const OtterRaceSnapshot& snapshot)
{
    std::vector<int> wins;
    for (const OtterRaceRacerSnapshot& racer : snapshot.Racers)
        wins.push_back(racer.Wins);
    return wins;
}

// What the later parts of a plan need to know about the swims, in seconds from the plan's start.
struct Swims
{
    // By lane; 0 for a lane that did not move.
    std::vector<float> finishAt;
    // The latest arrival, or 0 if nobody moved, which lets the ending begin without a wait.
    float last = 0.0f;
    bool any = false;
};

/// Each otter that gained wins swims up its lane, the later lanes later.
Swims AddSwims(std::vector<OtterRaceStep>& steps, std::span<const int> previous, std::span<const int> current,
               int targetWins)
{
    Swims swims{.finishAt = std::vector<float>(current.size(), 0.0f)};
    for (int lane = 0; lane < static_cast<int>(current.size()); ++lane)
    {
        // Both lists must have the same length, which Plan ensures before calling.
        if (previous[lane] == current[lane])
            continue;
        // The delay depends on the lane's number, not on how many others move. With a step of 0.2,
        // lane 3 starts at 0.6 even if it swims alone.
        const float start = static_cast<float>(lane) * BotDelayStep;
        const float fromY = OtterRaceTrackLayout::RacerY(previous[lane], targetWins);
        const float toY = OtterRaceTrackLayout::RacerY(current[lane], targetWins);
        steps.push_back(OtterRaceStep::Play(start, lane, SwimAnimation, true));
        steps.push_back(OtterRaceStep::Move(start, MoveDuration, lane, fromY, toY));
        steps.push_back(OtterRaceStep::Count(start, MoveDuration, lane, previous[lane], current[lane]));
        // The swim animation loops, so it needs this step to give way to idling on arrival.
        steps.push_back(
            OtterRaceStep::Play(start + MoveDuration, lane, OtterRaceRacerSkins::IdleAnimationForLane(lane), true));
        // One sound serves all the swims, at the start of the first lane that moves.
        if (!swims.any)
            steps.push_back(OtterRaceStep::Sound(start, OtterRaceSfxKind::Swim));
        swims.any = true;
        swims.finishAt[lane] = start + MoveDuration;
        swims.last = std::max(swims.last, swims.finishAt[lane]);
    }
    return swims;
}

/// The player's overtaken otter shakes, or the otters that the player overtook do.
void AddOvertakes(std::vector<OtterRaceStep>& steps, std::span<const int> previous, std::span<const int> current,
                  const Swims& swims)
{
    const int count = static_cast<int>(current.size());
    const int before = OtterRaceRanking::RankOf(previous, 0);
    const int after = OtterRaceRanking::RankOf(current, 0);
    // A higher rank number is a worse place, so here the player has fallen back. With an unchanged
    // rank neither branch adds anything.
    if (after > before)
    {
        std::optional<float> at;
        for (int bot = 1; bot < count; ++bot)
        {
            // Keeps the latest arrival among the rivals that passed the player: with arrivals at
            // 1.0 and 1.4, the shake comes at 1.4, once both are ahead. If no rival passes the
            // test, the end of the last swim is used.
            if (OtterRaceChoreographer::Overtook(previous, current, bot, 0))
                at = std::max(at.value_or(0.0f), swims.finishAt[bot]);
        }
        steps.push_back(OtterRaceStep::Shake(at.value_or(swims.last), ShakeDuration, 0, ShakeDegrees));
        steps.push_back(OtterRaceStep::Sound(at.value_or(swims.last), OtterRaceSfxKind::Overtake));
    }
    else if (after < before)
    {
        // The rivals shake when the player arrives. If the player did not move, finishAt[0] is 0
        // and would be too early, so the last arrival is taken.
        const float at = previous[0] != current[0] ? swims.finishAt[0] : swims.last;
        bool shook = false;
        for (int bot = 1; bot < count; ++bot)
        {
            if (!OtterRaceChoreographer::Overtook(previous, current, 0, bot))
                continue;
            steps.push_back(OtterRaceStep::Shake(at, ShakeDuration, bot, ShakeDegrees));
            shook = true;
        }
        // The sound belongs to the shakes and is left out when no rival shook.
        if (shook)
            steps.push_back(OtterRaceStep::Sound(at, OtterRaceSfxKind::Overtake));
    }
}

void AddEnding(std::vector<OtterRaceStep>& steps, const OtterRaceSnapshot& snapshot, float last)
{
    float cardAt = last + WinnerCardDelay;
    switch (snapshot.State)
    {
    case OtterRaceState::Lost:
    {
        const int winner = OtterRaceChoreographer::WinnerLane(snapshot);
        // Without a rival at the target there is no overshoot and no card, but the sound and the
        // action still follow.
        if (winner > 0)
        {
            steps.push_back(OtterRaceStep::Overshoot(last, OvershootDuration, winner, OvershootExtraY));
            // The card waits until the winner has swum past the finish and come back. With a last
            // arrival at 2.0, an overshoot of 0.3, a return of 0.2 and a delay of 0.5, it appears
            // at 3.0.
            cardAt = last + OvershootDuration + OvershootReturnDuration + WinnerCardDelay;
            steps.push_back(OtterRaceStep::WinnerCard(cardAt, winner));
        }
        steps.push_back(OtterRaceStep::Sound(cardAt, OtterRaceSfxKind::Lose));
        steps.push_back(OtterRaceStep::Action(cardAt + ActionRevealDelay));
        break;
    }
    case OtterRaceState::Won:
        steps.push_back(OtterRaceStep::WinnerCard(cardAt, 0));
        steps.push_back(OtterRaceStep::Sound(cardAt, OtterRaceSfxKind::Win));
        steps.push_back(OtterRaceStep::Action(cardAt + ActionRevealDelay));
        break;
    case OtterRaceState::Waiting:
        // Nothing has to be watched before a stage starts, so the action is there from the
        // beginning.
        steps.push_back(OtterRaceStep::Action(0.0f));
        break;
    case OtterRaceState::None:
    // Between rounds, and after the last stage, the plan consists of the swims and overtakes
    // alone, if there are any.
    case OtterRaceState::Racing:
    case OtterRaceState::Finished:
        break;
    }
}
} // namespace

OtterRaceStep OtterRaceStep::Play(float at, int lane, std::string animation, bool loop)
{
    return {.Kind = OtterRaceStepKind::PlayAnimation,
            .At = at,
            .Lane = lane,
            .Animation = std::move(animation),
            .Loop = loop};
}

OtterRaceStep OtterRaceStep::Move(float at, float duration, int lane, float fromY, float toY)
{
    return {
        .Kind = OtterRaceStepKind::MoveRacer, .At = at, .Duration = duration, .Lane = lane, .FromY = fromY, .ToY = toY};
}

// The x positions travel in FromY and ToY, so a player of the steps must look at Axis before using
// them.
OtterRaceStep OtterRaceStep::MoveX(float at, float duration, int lane, float fromX, float toX)
{
    return {.Kind = OtterRaceStepKind::MoveRacer,
            .At = at,
            .Duration = duration,
            .Lane = lane,
            .Axis = OtterRaceAxis::X,
            .FromY = fromX,
            .ToY = toX};
}

OtterRaceStep OtterRaceStep::Count(float at, float duration, int lane, int fromWins, int toWins)
{
    return {.Kind = OtterRaceStepKind::CountWins,
            .At = at,
            .Duration = duration,
            .Lane = lane,
            .FromWins = fromWins,
            .ToWins = toWins};
}

OtterRaceStep OtterRaceStep::Shake(float at, float duration, int lane, float degrees)
{
    return {.Kind = OtterRaceStepKind::Shake, .At = at, .Duration = duration, .Lane = lane, .Degrees = degrees};
}

OtterRaceStep OtterRaceStep::WinnerCard(float at, int lane)
{
    return {.Kind = OtterRaceStepKind::ShowWinnerCard, .At = at, .Lane = lane};
}

// The extra distance travels in Degrees, and Duration covers only the way out; Build adds the
// return.
OtterRaceStep OtterRaceStep::Overshoot(float at, float duration, int lane, float extraY)
{
    return {
        .Kind = OtterRaceStepKind::FinishOvershoot, .At = at, .Duration = duration, .Lane = lane, .Degrees = extraY};
}

// Lane -1 marks a step that belongs to no racer, as in Bounce and Sound below.
OtterRaceStep OtterRaceStep::Action(float at)
{
    return {.Kind = OtterRaceStepKind::ShowAction, .At = at, .Lane = -1};
}

OtterRaceStep OtterRaceStep::Bounce(float at, float duration)
{
    return {.Kind = OtterRaceStepKind::ClaimBounce, .At = at, .Duration = duration, .Lane = -1};
}

OtterRaceStep OtterRaceStep::Sound(float at, OtterRaceSfxKind sfx)
{
    return {.Kind = OtterRaceStepKind::Sfx, .At = at, .Lane = -1, .Sfx = sfx};
}

OtterRaceChoreography OtterRaceChoreographer::Plan(const std::optional<OtterRaceSnapshot>& snapshot,
                                                   std::span<const int> presented)
{
    if (!snapshot)
        return {};
    const std::vector<int> current = WinsOf(*snapshot);
    // A list of another length, such as the empty one after a new roster, cannot be matched by
    // lane. The present wins then stand in for it, so nobody swims and only the ending is planned.
    const std::vector<int> previous =
        presented.size() == current.size() ? std::vector<int>(presented.begin(), presented.end()) : current;
    std::vector<OtterRaceStep> steps;
    const Swims swims = AddSwims(steps, previous, current, snapshot->TargetWins);
    // A lone racer has nobody to overtake, and without a swim no place has changed.
    if (swims.any && current.size() != 1)
        AddOvertakes(steps, previous, current, swims);
    AddEnding(steps, *snapshot, swims.last);
    return Build(std::move(steps));
}

OtterRaceChoreography OtterRaceChoreographer::PlanClaim()
{
    return Build(
        {OtterRaceStep::Bounce(0.0f, ClaimBounceDuration), OtterRaceStep::Sound(0.0f, OtterRaceSfxKind::Reward)});
}

OtterRaceChoreography OtterRaceChoreographer::PlanBoard(std::span<const int> previousWins,
                                                        std::span<const int> currentWins)
{
    if (currentWins.size() != LaneCount)
        return {};
    const std::vector<int> current(currentWins.begin(), currentWins.end());
    // Without usable earlier wins the counters start at their final values and no card slides.
    const std::vector<int> previous =
        previousWins.size() == LaneCount ? std::vector<int>(previousWins.begin(), previousWins.end()) : current;
    const std::vector<int> ranksBefore = OtterRaceRanking::Ranks(previous);
    const std::vector<int> ranksAfter = OtterRaceRanking::Ranks(current);
    std::vector<OtterRaceStep> steps;
    // Lanes with unchanged wins get a step too, so the counting phase has its full length in any
    // case.
    for (int lane = 0; lane < LaneCount; ++lane)
        steps.push_back(OtterRaceStep::Count(0.0f, BoardCountDuration, lane, previous[lane], current[lane]));
    for (int lane = 0; lane < LaneCount; ++lane)
    {
        if (ranksBefore[lane] == ranksAfter[lane])
            continue;
        // The slides begin together when the counting ends. A card going from rank 3 to rank 1
        // moves from SlotX(3) to SlotX(1), while a card with the same rank stays put.
        steps.push_back(OtterRaceStep::MoveX(BoardCountDuration, RankShuffleDuration, lane,
                                             OtterRaceBoardLayout::SlotX(ranksBefore[lane]),
                                             OtterRaceBoardLayout::SlotX(ranksAfter[lane])));
    }
    return Build(std::move(steps));
}

// Falls back to the current wins under the same condition as PlanBoard, so that cards placed by
// these ranks stand where the slides begin.
std::vector<int> OtterRaceChoreographer::BoardInitialRanks(std::span<const int> previousWins,
                                                           std::span<const int> currentWins)
{
    return OtterRaceRanking::Ranks(previousWins.size() == LaneCount ? previousWins : currentWins);
}

// The two must really have changed places. If the mover goes from rank 3 to 1 and the victim from
// 1 to 2, the answer is true; a victim that was already behind the mover does not count.
bool OtterRaceChoreographer::Overtook(std::span<const int> previous, std::span<const int> current, int mover,
                                      int victim)
{
    return OtterRaceRanking::RankOf(previous, victim) < OtterRaceRanking::RankOf(previous, mover) &&
           OtterRaceRanking::RankOf(current, mover) < OtterRaceRanking::RankOf(current, victim);
}

// Looks at the rivals only. If several have reached the target, the lowest lane is taken; -1 means
// none has.
int OtterRaceChoreographer::WinnerLane(const OtterRaceSnapshot& snapshot)
{
    for (int lane = 1; lane < static_cast<int>(snapshot.Racers.size()); ++lane)
    {
        if (snapshot.Racers[lane].Wins >= snapshot.TargetWins)
            return lane;
    }
    return -1;
}

OtterRaceChoreography OtterRaceChoreographer::Build(std::vector<OtterRaceStep> steps)
{
    if (steps.empty())
        return {};
    // Steps with the same time may end up in either order, so nothing should depend on the order
    // in which they were added.
    std::ranges::sort(steps, {}, &OtterRaceStep::At);
    float total = 0.0f;
    for (const OtterRaceStep& step : steps)
    {
        // Duration leaves out the way back from an overshoot. One at 2.0 with a duration of 0.3
        // and a return of 0.2 ends at 2.5.
        const float returnTime = step.Kind == OtterRaceStepKind::FinishOvershoot ? OvershootReturnDuration : 0.0f;
        // Steps overlap, so the total is the latest end and not a sum.
        total = std::max(total, step.At + step.Duration + returnTime);
    }
    return {std::move(steps), total};
}
} // namespace Pourwell::OtterRace
