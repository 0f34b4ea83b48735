#pragma once

#include "events/streak_competition/streak_competition_service.h"

namespace Pourwell::StreakCompetition
{
/// A tester's shortcuts through the competition.
class StreakCompetitionDevActions
{
public:
    using Result = StreakCompetitionCommandResult;

    explicit StreakCompetitionDevActions(StreakCompetitionService& service)
        : _service(service), _repository(service.Config().TimeZoneId, service.Config().DailyResetHour)
    {
    }

    static int CurrentLevel();

    StreakCompetitionSnapshot Snapshot() { return _service.Snapshot(); }
    bool Unlock();
    /// The next synchronisation starts afresh.
    bool ResetCycle();
    bool ResetGuide();
    StreakCompetitionSnapshot SyncForLobby();
    Result Start(bool doubled);
    Result Win();
    Result Fail();
    Result Claim() { return _service.ClaimReward(); }
    bool SkipCooldown();
    /// Wins all that is left of a running attempt, so that at least so many survive. Throws when that cannot be.
    Result ForceVictory(int survivors);
    void SkipAdvancingPresentation();

private:
    bool LeaveRoomFor(int survivors, const StreakCompetitionSnapshot& snapshot);

    StreakCompetitionService& _service;
    PlayerDataStreakCompetitionRepository _repository;
};
} // namespace Pourwell::StreakCompetition
