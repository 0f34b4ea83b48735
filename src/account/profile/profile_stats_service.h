#pragma once

#include "account/profile/profile_repositories.h"

namespace Pourwell::Profile
{
struct ProfileStatsChange
{
    ProfileStatsSnapshot Snapshot;
    /// The player record was written, and the caller should save it.
    bool LocalChanged = false;
};

/// Counts first-try wins and win streaks.
class ProfileStatsService : public Tracked
{
public:
    /// The repository must outlive the service.
    explicit ProfileStatsService(IProfileStatsRepository& repository);

    Event<> Changed;

    ProfileStatsSnapshot Snapshot() const { return _repository.Load(); }

    ProfileStatsChange RecordWin(int levelIndex, int highestClearedBeforeWin);
    ProfileStatsChange RecordArenaWin();
    /// A loss on a new level means that its win will not be a first try.
    ProfileStatsChange RecordLoss(int levelIndex, int highestClearedLevel);
    ProfileStatsChange MergeServerSummaries(int serverFirstTryWins, int serverLongestWinStreak,
                                            bool replaceLocalAccount);

private:
    ProfileStatsChange Save(const ProfileStatsSnapshot& next);

    IProfileStatsRepository& _repository;
};
} // namespace Pourwell::Profile
