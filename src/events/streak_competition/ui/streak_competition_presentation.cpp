/*
 * Plans presentations as plain lists of beats and then plays them on a view. The planner touches
 * no view, so a plan can be compared or checked without playing it. The player walks the list
 * once, asks the view for its tweens right away and chains them into one sequence, while counter
 * changes, sounds and the completion are callbacks that wait for their turn. The plan is needed
 * only during Play, but the view and the player are captured by pointer and must outlive the
 * sequence or have it stopped.
 */
#include "events/streak_competition/ui/streak_competition_presentation.h"

#include "events/streak_competition/ui/streak_competition_sfx.h"

#include <algorithm>

namespace Pourwell::StreakCompetition
{
namespace
{
using Kind = StreakCompetitionPresentationActionKind;
using Action = StreakCompetitionPresentationAction;

// For beats that move nobody between steps: the index list stays empty and both steps are 0.
Action Beat(Kind kind, int participantIndex = -1, int count = 0)
{
    return Action(kind, participantIndex, {}, count, 0, 0);
}

std::vector<Action> Advance(int fromStep, int toStep, std::span<const int> survivors, std::span<const int> eliminated)
{
    // The move comes first, so the eliminated fall once the others have moved on. Their drops
    // carry toStep, unlike those of a failure, which carry fromStep.
    std::vector<Action> actions{Action(Kind::MoveAdvancers, -1, survivors, 0, fromStep, toStep)};
    StreakCompetitionPresentationPlanner::AddRepresentativeDrops(actions, eliminated, toStep);
    return actions;
}
} // namespace

StreakCompetitionPresentationPlan StreakCompetitionPresentationPlanner::ParticipantReveal(int groupSize)
{
    // The player counts as one of the group, so n yields n - 1 rivals and 2n beats. A group of 3
    // gives player, 1, rival 0, 2, rival 1, 3; a size of 0 or less gives just the player and 1.
    const int n = std::max(1, groupSize);
    std::vector<Action> actions{Beat(Kind::RevealPlayer), Beat(Kind::SetParticipantCount, -1, 1)};
    for (int participant = 0; participant <= n - 2; ++participant)
    {
        actions.push_back(Beat(Kind::RevealParticipant, participant));
        actions.push_back(Beat(Kind::SetParticipantCount, -1, participant + 2));
    }
    return {std::move(actions)};
}

StreakCompetitionPresentationPlan StreakCompetitionPresentationPlanner::StepAdvanced(
    int fromStep, int toStep, std::span<const int> survivorIndexes, std::span<const int> eliminatedIndexes)
{
    return {Advance(fromStep, toStep, survivorIndexes, eliminatedIndexes)};
}

StreakCompetitionPresentationPlan StreakCompetitionPresentationPlanner::Victory(int fromStep, int toStep,
                                                                                std::span<const int> survivorIndexes,
                                                                                std::span<const int> eliminatedIndexes)
{
    return {Advance(fromStep, toStep, survivorIndexes, eliminatedIndexes)};
}

StreakCompetitionPresentationPlan StreakCompetitionPresentationPlanner::Failure(int fromStep, int toStep,
                                                                                std::span<const int> survivorIndexes,
                                                                                std::span<const int> eliminatedIndexes)
{
    // The survivors' move and the player's fall are separate beats and play one after the other,
    // before the rivals' drops.
    std::vector<Action> actions{Action(Kind::MoveSurvivors, -1, survivorIndexes, 0, fromStep, toStep),
                                Action(Kind::DropPlayer, -1, {}, 0, fromStep, toStep)};
    AddRepresentativeDrops(actions, eliminatedIndexes, fromStep);
    return {std::move(actions)};
}

void StreakCompetitionPresentationPlanner::AddRepresentativeDrops(std::vector<Action>& actions,
                                                                  std::span<const int> eliminatedIndexes, int step)
{
    // Keeps the first distinct indexes in the order given: 5, 5, 2, 8, 9 drops 5, 2 and 8. The
    // list never exceeds RepresentativeDrops, so the linear search stays cheap.
    std::vector<int> distinct;
    for (const int index : eliminatedIndexes)
    {
        if (static_cast<int>(distinct.size()) >= RepresentativeDrops)
            break;
        if (std::ranges::find(distinct, index) == distinct.end())
            distinct.push_back(index);
    }
    for (const int index : distinct)
        actions.emplace_back(Kind::DropParticipant, index, std::span<const int>{}, 0, step, step);
}

void StreakCompetitionPresentationPlayer::Play(const Tracked& owner, const StreakCompetitionPresentationPlan* plan,
                                               IStreakCompetitionPresentationView* view,
                                               std::function<void()> onCompleted)
{
    // Comes before the check, so a call without a plan or view still ends the running sequence;
    // the new onCompleted is not called in that case.
    Stop();
    if (!plan || !view)
        return;
    view->SetPresentationInputEnabled(StreakCompetitionPresentationPlan::InputEnabledAtStart);
    Sequence sequence(owner);
    // A wait of the same length stands in for a missing tween, so the beats after it keep their
    // pace.
    const auto appendOr = [&](const std::optional<Tween>& tween, float gap) {
        if (tween)
            sequence.Append(*tween);
        else
            sequence.AppendInterval(gap);
    };
    const auto appendDrop = [&](const std::optional<Tween>& tween) {
        if (!tween)
        {
            sequence.AppendInterval(DropDuration);
            return;
        }
        // The splash belongs to a visible fall; a drop without a tween waits in silence.
        sequence.AppendCallback([] { StreakCompetitionSfx::Play(StreakCompetitionSfxKind::Splash); });
        sequence.Append(*tween);
    };
    int drops = 0;
    for (const Action& action : plan->Actions)
    {
        switch (action.Kind)
        {
        case Kind::RevealPlayer:
            appendOr(view->RevealPlayer(RevealDuration), RevealDuration);
            break;
        case Kind::RevealParticipant:
            appendOr(view->RevealParticipant(action.ParticipantIndex, RevealDuration), RevealDuration);
            break;
        case Kind::SetParticipantCount:
            // Must be a callback: set directly in this loop, the counter would jump to its last
            // value before the first reveal. The count is copied because the plan may be gone by
            // then.
            sequence.AppendCallback([view, count = action.Count] { view->SetParticipantCount(count); });
            break;
        case Kind::MoveAdvancers:
            appendOr(view->MoveAdvancers(action.ParticipantIndexes, action.ToStep, MoveDuration), MoveDuration);
            break;
        case Kind::MoveSurvivors:
            appendOr(view->MoveSurvivors(action.ParticipantIndexes, action.ToStep, MoveDuration), MoveDuration);
            break;
        case Kind::DropPlayer:
            appendDrop(view->DropPlayer(DropDuration));
            break;
        case Kind::DropParticipant:
            // The index advances for each rival's drop, even one without a tween, and the player's
            // fall does not use one up.
            appendDrop(view->DropParticipant(action.ParticipantIndex, drops++, DropDuration));
            break;
        }
    }
    sequence.AppendCallback([this, view, onCompleted = std::move(onCompleted)] {
        // The order lets onCompleted start the next presentation. The finished sequence is
        // forgotten first, so Stop in that Play does not kill it from inside its own callback, and
        // input is turned on before, so the next Play can turn it off and have it stay off.
        _sequence.reset();
        view->SetPresentationInputEnabled(StreakCompetitionPresentationPlan::InputEnabledOnCompletion);
        if (onCompleted)
            onCompleted();
    });
    _sequence = sequence.Unscaled();
}

void StreakCompetitionPresentationPlayer::Stop()
{
    // The field is emptied before the kill, so IsPlaying is already false while it runs, and a
    // second Stop does nothing.
    if (const std::optional<Tween> sequence = std::exchange(_sequence, std::nullopt))
        sequence->Kill();
}
} // namespace Pourwell::StreakCompetition
