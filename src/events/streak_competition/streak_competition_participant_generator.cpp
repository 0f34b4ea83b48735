/*
 * Makes up an attempt's rivals and decides who falls after each win, with all randomness drawn
 * from the attempt's seed. Generate fixes the survivor targets, rivals and roster, CopyTo puts
 * them in the save, and EliminateToTarget later marks the fallen there. The player is counted in
 * the totals but has no entry among the participants.
 */
#include "events/streak_competition/streak_competition_participant_generator.h"

namespace Pourwell::StreakCompetition
{
namespace
{
constexpr int AttemptSeedFactor = 486187739;
constexpr int StepFactor = 16777619;
} // namespace

void StreakCompetitionGeneratedAttempt::CopyTo(StreakCompetitionSaveData& save) const
{
    save.attemptSeed = AttemptSeed;
    save.survivorTargets = SurvivorTargets;
    save.participants = Participants;
    save.rosterIndexes = RosterIndexes;
}

StreakCompetitionGeneratedAttempt StreakCompetitionParticipantGenerator::Generate(
    int attemptSeed, const StreakCompetitionConfig& config, const StreakCompetitionProfileCatalog& profileCatalog)
{
    // One generator serves targets, profiles and roster in turn, so reordering the draws or adding
    // one changes what existing seeds produce.
    SeededRandom random(attemptSeed);
    StreakCompetitionGeneratedAttempt attempt{.AttemptSeed = attemptSeed};
    int survivors = config.GroupSize;
    for (const IntRange& range : config.SurvivorRanges)
    {
        // The cap makes each target smaller than the last. After 42 from the range 42-52, the
        // range 27-42 can give 41 at most.
        survivors = random.Next(range.Min, std::min(range.Max, survivors - 1) + 1);
        attempt.SurvivorTargets.push_back(survivors);
    }
    for (int index = 0; index < config.GroupSize - 1; ++index)
    {
        attempt.Participants.push_back({profileCatalog.DrawAvatar(random), profileCatalog.DrawFrame(random)});
        attempt.RosterIndexes.push_back(index);
    }
    // Shuffles the rivals' indexes and keeps the first few, so no rival is shown twice.
    Shuffle(attempt.RosterIndexes, random);
    attempt.RosterIndexes.resize(std::min(RosterSize, CountOf(attempt.RosterIndexes)));
    return attempt;
}

std::vector<int> StreakCompetitionParticipantGenerator::EliminateToTarget(StreakCompetitionSaveData& save,
                                                                          int targetTotal, int step)
{
    std::vector<int> fallen = AliveIndexes(save);
    if (targetTotal < 1 || targetTotal > CountOf(fallen) + 1)
        throw RangeError("targetTotal must lie between 1 and the number of participants left.");
    // Mixing in the step gives each win its own shuffle that can be repeated. The wrapping
    // arithmetic matters because plain int overflow is undefined.
    SeededRandom random(
        WrappingAdd(WrappingMultiply(save.attemptSeed, AttemptSeedFactor), WrappingMultiply(step, StepFactor)));
    Shuffle(fallen, random);
    // The player takes one of the places left. With 99 rivals alive and a target of 90, 10 fall
    // and 89 stay beside the player.
    fallen.resize(CountOf(fallen) - targetTotal + 1);
    for (const int index : fallen)
        save.participants[index].isAlive = false;
    return fallen;
}

std::vector<int> StreakCompetitionParticipantGenerator::AliveIndexes(const StreakCompetitionSaveData& save)
{
    // Indexes come in ascending order, which EliminateToTarget's shuffle needs to give the same
    // result again.
    std::vector<int> alive;
    for (int index = 0; index < CountOf(save.participants); ++index)
    {
        if (save.participants[index].isAlive)
            alive.push_back(index);
    }
    return alive;
}
} // namespace Pourwell::StreakCompetition
