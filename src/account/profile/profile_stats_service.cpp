/*
 * Keeps win counts and streaks by loading a snapshot, changing that copy and saving it; the
 * service holds no counts itself. A loss on a level not yet cleared leaves a mark in the snapshot,
 * which a later win on that level uses up instead of counting as a first try. The repository's
 * Changed is passed on as the service's own.
 */
#include "account/profile/profile_stats_service.h"

#include "base/numbers.h"

namespace Pourwell::Profile
{
namespace
{
ProfileStatsSnapshot WithOneMoreWin(ProfileStatsSnapshot stats)
{
    // With a streak of 4 and a longest of 4 both become 5; with 1 and 4 they become 2 and 4.
    stats.CurrentWinStreak = SaturatingAdd(stats.CurrentWinStreak, 1);
    stats.LongestWinStreak = std::max(stats.LongestWinStreak, stats.CurrentWinStreak);
    return stats;
}
} // namespace

ProfileStatsService::ProfileStatsService(IProfileStatsRepository& repository) : _repository(repository)
{
    _repository.Changed.Add(this, [this] { Changed.RaiseGuarded(); });
}

ProfileStatsChange ProfileStatsService::RecordWin(int levelIndex, int highestClearedBeforeWin)
{
    ProfileStatsSnapshot next = WithOneMoreWin(Snapshot());
    // After a loss on level 12 with 11 cleared, the win on 12 only lifts the mark. Without that
    // loss it adds a first-try win, while a replay of level 5 adds none.
    if (levelIndex == next.FirstTryBlockedLevel)
        next.FirstTryBlockedLevel = 0;
    else if (levelIndex > highestClearedBeforeWin)
        next.FirstTryWins = SaturatingAdd(next.FirstTryWins, 1);
    return Save(next);
}

ProfileStatsChange ProfileStatsService::RecordArenaWin()
{
    return Save(WithOneMoreWin(Snapshot()));
}

ProfileStatsChange ProfileStatsService::RecordLoss(int levelIndex, int highestClearedLevel)
{
    ProfileStatsSnapshot next = Snapshot();
    next.CurrentWinStreak = 0;
    // A loss on a replayed level ends the streak but leaves the mark as it was.
    if (levelIndex > highestClearedLevel)
        next.FirstTryBlockedLevel = levelIndex;
    return Save(next);
}

ProfileStatsChange ProfileStatsService::MergeServerSummaries(int serverFirstTryWins, int serverLongestWinStreak,
                                                             bool replaceLocalAccount)
{
    // The larger count wins: 7 here and 5 from the server stay 7. When the account is replaced,
    // the local counts take no part.
    ProfileStatsSnapshot next = replaceLocalAccount ? ProfileStatsSnapshot{} : Snapshot();
    next.FirstTryWins = std::max(next.FirstTryWins, serverFirstTryWins);
    next.LongestWinStreak = std::max(next.LongestWinStreak, serverLongestWinStreak);
    return Save(next);
}

ProfileStatsChange ProfileStatsService::Save(const ProfileStatsSnapshot& next)
{
    const bool changed = _repository.Save(next);
    // Read again after the save, so the caller gets what the repository now holds.
    return {Snapshot(), changed};
}
} // namespace Pourwell::Profile
