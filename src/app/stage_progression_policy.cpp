/*
 * Picks the level for a new session or after a clear, from the stored or just cleared level, the
 * highest cleared one and a test of what can be loaded. Both choices prefer a level beyond the
 * highest cleared, then fall back to ones already played, and at last to level 1. With a candidate
 * list the next level is searched for in it, so gaps are skipped; without one it is simply the
 * number after.
 */
#include "app/stage_progression_policy.h"

#include "base/numbers.h"

namespace Pourwell::StageProgressionPolicy
{
namespace
{
constexpr int FirstLevel = 1;

int AtLeastFirst(int level)
{
    return std::max(FirstLevel, level);
}

int LevelAfter(int level)
{
    // Saturating, so the largest int stays as it is instead of overflowing; a highest level of 0
    // gives 1.
    return AtLeastFirst(SaturatingAdd(level, 1));
}

int OrFirstLevel(int level, const IsAvailable& isAvailable)
{
    // Level 1 is the last resort and is returned without asking whether it is available.
    return isAvailable(level) ? level : FirstLevel;
}

int SelectAfterClearFromCandidates(int clearedLevel, int highestClearedLevel, const IsAvailable& isAvailable,
                                   const Candidates& candidates)
{
    if (const int fresh = FindFirstAvailableAfter(highestClearedLevel, MaxInt, candidates, isAvailable); fresh > 0)
        return fresh;
    // With nothing new left, moves on through levels already cleared: for candidates 1, 2, 4, 7, a
    // clear of 2 and a highest of 7, this gives 4.
    if (const int replay = FindFirstAvailableAfter(clearedLevel, highestClearedLevel, candidates, isAvailable);
        replay > 0)
        return replay;
    if (isAvailable(AtLeastFirst(clearedLevel)))
        return AtLeastFirst(clearedLevel);
    // The search may give 0, which becomes level 1.
    return AtLeastFirst(FindLastAvailableAtOrBefore(highestClearedLevel, candidates, isAvailable));
}
} // namespace

int SelectForSession(int storedLevel, int highestClearedLevel, const IsAvailable& isAvailable,
                     std::optional<int> explicitLevel, bool restoreHighestCleared,
                     const std::optional<Candidates>& orderedCandidates)
{
    // An explicit level outranks all progress, and the candidates are not consulted for it.
    if (explicitLevel)
        return OrFirstLevel(AtLeastFirst(*explicitLevel), isAvailable);
    if (orderedCandidates)
    {
        return SelectForSessionFromCandidates(storedLevel, highestClearedLevel, isAvailable, restoreHighestCleared,
                                              *orderedCandidates);
    }

    const int stored = AtLeastFirst(storedLevel);
    const int fresh = LevelAfter(highestClearedLevel);
    // With stored 3 and highest 5, level 6 is chosen. If 6 is not available, the restore below
    // gives 5, and without it the stored 3 stays. When fresh equals stored, the last line tests
    // it.
    if (fresh != stored && isAvailable(fresh))
        return fresh;
    if (restoreHighestCleared && stored < highestClearedLevel && isAvailable(highestClearedLevel))
        return highestClearedLevel;
    return OrFirstLevel(stored, isAvailable);
}

int SelectForSessionFromCandidates(int storedLevel, int highestClearedLevel, const IsAvailable& isAvailable,
                                   bool restoreHighestCleared, const Candidates& orderedCandidates)
{
    const int stored = AtLeastFirst(storedLevel);
    const int highest = std::max(0, highestClearedLevel);
    if (const int fresh = FindFirstAvailableAfter(highest, MaxInt, orderedCandidates, isAvailable); fresh > 0)
        return fresh;

    const int lastCleared = FindLastAvailableAtOrBefore(highest, orderedCandidates, isAvailable);
    // If no cleared candidate is available, lastCleared is 0 and this cannot hold, as stored is at
    // least 1.
    if (restoreHighestCleared && stored < lastCleared)
        return lastCleared;
    return isAvailable(stored) ? stored : AtLeastFirst(lastCleared);
}

int SelectAfterClear(int clearedLevel, int highestClearedLevel, const IsAvailable& isAvailable,
                     const std::optional<Candidates>& orderedCandidates)
{
    if (orderedCandidates)
        return SelectAfterClearFromCandidates(clearedLevel, highestClearedLevel, isAvailable, *orderedCandidates);

    if (const int fresh = LevelAfter(highestClearedLevel); isAvailable(fresh))
        return fresh;
    // After clearing 3 with a highest of 8 and no level 9, this gives 4. After clearing 8 itself
    // it would be 9 again, which the bound rules out.
    if (const int replay = LevelAfter(clearedLevel); highestClearedLevel >= replay && isAvailable(replay))
        return replay;
    return OrFirstLevel(AtLeastFirst(clearedLevel), isAvailable);
}

bool ReturnsToLobbyAfterClear(int clearedLevel, int highestClearedLevel)
{
    // The larger of the two counts, so replaying level 3 with a highest of 12 still returns to the
    // lobby.
    return std::max(clearedLevel, highestClearedLevel) >= LobbyReturnClearedLevel;
}

int FindFirstAvailableAfter(int index, int upperInclusive, const Candidates& candidates, const IsAvailable& isAvailable)
{
    for (const int level : candidates)
    {
        if (level <= index)
            continue;
        // Stopping here relies on the ascending order.
        if (level > upperInclusive)
            break;
        if (isAvailable(level))
            return level;
    }
    return 0;
}

int FindLastAvailableAtOrBefore(int index, const Candidates& candidates, const IsAvailable& isAvailable)
{
    // Searches from the back, so the first match is the highest one that fits.
    const auto found = std::find_if(candidates.rbegin(), candidates.rend(),
                                    [&](int level) { return level <= index && isAvailable(level); });
    return found == candidates.rend() ? 0 : *found;
}
} // namespace Pourwell::StageProgressionPolicy
