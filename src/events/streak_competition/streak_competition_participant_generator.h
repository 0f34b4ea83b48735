#pragma once

#include "base/numbers.h"
#include "base/seeded_random.h"
#include "events/streak_competition/streak_competition_config.h"
#include "events/streak_competition/streak_competition_profile_catalog.h"
#include "events/streak_competition/streak_competition_save_data.h"

namespace Pourwell::StreakCompetition
{
struct StreakCompetitionGeneratedAttempt
{
    int AttemptSeed = 0;
    std::vector<int> SurvivorTargets;
    std::vector<StreakCompetitionParticipantSaveData> Participants;
    std::vector<int> RosterIndexes;

    void CopyTo(StreakCompetitionSaveData& save) const;
};

/// Deals and eliminates the rivals. All of it follows from the attempt's seed, so a lost roster can be rebuilt.
class StreakCompetitionParticipantGenerator
{
public:
    /// How many rivals are shown beside the player.
    static constexpr int RosterSize = 3;

    /// The configuration must be valid.
    static StreakCompetitionGeneratedAttempt Generate(int attemptSeed, const StreakCompetitionConfig& config,
                                                      const StreakCompetitionProfileCatalog& profileCatalog);
    /// Leaves targetTotal participants, the player included, after win number step, and gives those who fell. Throws
    /// RangeError when there are not so many.
    static std::vector<int> EliminateToTarget(StreakCompetitionSaveData& save, int targetTotal, int step);
    static std::vector<int> AliveIndexes(const StreakCompetitionSaveData& save);

    template <typename T>
    static void Shuffle(std::vector<T>& values, SeededRandom& random)
    {
        for (int remaining = CountOf(values); remaining >= 2; --remaining)
            std::swap(values[random.Next(remaining)], values[remaining - 1]);
    }
};
} // namespace Pourwell::StreakCompetition
