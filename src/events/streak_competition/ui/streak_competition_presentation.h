#pragma once

#include "base/enum.h"
#include "engine/tween/tween.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace Pourwell::StreakCompetition
{
POURWELL_ENUM(StreakCompetitionPresentationActionKind, RevealPlayer, RevealParticipant, SetParticipantCount,
              MoveAdvancers, MoveSurvivors, DropPlayer, DropParticipant);

/// One beat of a presentation.
struct StreakCompetitionPresentationAction
{
    StreakCompetitionPresentationAction(StreakCompetitionPresentationActionKind kind, int participantIndex,
                                        std::span<const int> participantIndexes, int count, int fromStep, int toStep)
        : ParticipantIndexes(participantIndexes.begin(), participantIndexes.end()), Kind(kind),
          ParticipantIndex(participantIndex), Count(count), FromStep(fromStep), ToStep(toStep)
    {
    }

    /// Those that move.
    std::vector<int> ParticipantIndexes;
    StreakCompetitionPresentationActionKind Kind;
    /// Of the one participant that is revealed or drops; -1 for the others.
    int ParticipantIndex = -1;
    /// What the counter shows.
    int Count = 0;
    int FromStep = 0;
    int ToStep = 0;

    bool operator==(const StreakCompetitionPresentationAction&) const = default;
};

/// The beats of one presentation, played with the view's input off.
struct StreakCompetitionPresentationPlan
{
    std::vector<StreakCompetitionPresentationAction> Actions;
    static constexpr bool InputEnabledAtStart = false;
    static constexpr bool InputEnabledOnCompletion = true;

    bool operator==(const StreakCompetitionPresentationPlan&) const = default;
};

/// What plays a presentation. Each motion returns its tween, or nothing when it has nothing to animate.
class IStreakCompetitionPresentationView
{
public:
    virtual void SetPresentationInputEnabled(bool enabled) = 0;
    virtual std::optional<Tween> RevealPlayer(float duration) = 0;
    virtual std::optional<Tween> RevealParticipant(int participantIndex, float duration) = 0;
    virtual void SetParticipantCount(int count) = 0;
    virtual std::optional<Tween> MoveAdvancers(std::span<const int> participantIndexes, int toStep, float duration) = 0;
    virtual std::optional<Tween> MoveSurvivors(std::span<const int> participantIndexes, int toStep, float duration) = 0;
    virtual std::optional<Tween> DropPlayer(float duration) = 0;
    /// directionIndex counts the participants' drops of the plan from 0.
    virtual std::optional<Tween> DropParticipant(int participantIndex, int directionIndex, float duration) = 0;

protected:
    ~IStreakCompetitionPresentationView() = default;
};

/// Turns what the competition still owes the player into the beats of one presentation.
namespace StreakCompetitionPresentationPlanner
{
/// At most this many of the eliminated are seen falling.
inline constexpr int RepresentativeDrops = 3;

StreakCompetitionPresentationPlan ParticipantReveal(int groupSize);
StreakCompetitionPresentationPlan StepAdvanced(int fromStep, int toStep, std::span<const int> survivorIndexes,
                                               std::span<const int> eliminatedIndexes);
StreakCompetitionPresentationPlan Victory(int fromStep, int toStep, std::span<const int> survivorIndexes,
                                          std::span<const int> eliminatedIndexes);
StreakCompetitionPresentationPlan Failure(int fromStep, int toStep, std::span<const int> survivorIndexes,
                                          std::span<const int> eliminatedIndexes);
void AddRepresentativeDrops(std::vector<StreakCompetitionPresentationAction>& actions,
                            std::span<const int> eliminatedIndexes, int step);
} // namespace StreakCompetitionPresentationPlanner

/// Plays a plan on a view as one sequence on unscaled time, with the view's input off until it ends.
class StreakCompetitionPresentationPlayer
{
public:
    static constexpr float RevealDuration = 0.025f;
    static constexpr float MoveDuration = 0.65f;
    static constexpr float DropDuration = 0.32f;

    /// owner is what the sequence is tied to. Without a plan or a view it only stops what runs.
    void Play(const Tracked& owner, const StreakCompetitionPresentationPlan* plan,
              IStreakCompetitionPresentationView* view, std::function<void()> onCompleted);
    /// Without the completion, and so without turning input back on.
    void Stop();
    bool IsPlaying() const { return _sequence && _sequence->IsActive(); }

private:
    std::optional<Tween> _sequence;
};
} // namespace Pourwell::StreakCompetition
