#pragma once

#include "events/common/event_clock.h"
#include "events/common/save_repository.h"
#include "events/leaderboard/leaderboard_virtual_board.h"

namespace Pourwell::Leaderboard
{
/// The player as the boards show them.
struct LeaderboardPlayer
{
    int clearLevel = 0;
    std::string userId;
    std::string nickname;
    std::string avatarId;
    std::string frameId;
};

/// Everything that the simulated players are made from.
struct LeaderboardWorld
{
    LeaderboardConfig config;
    LeaderboardNicknameCatalog nicknames;
    StreakCompetitionProfileCatalog cosmetics;
    LeaderboardVirtualPool pool;
};

SaveRepository<LeaderboardSaveData> MakeLeaderboardRepository();

/// The weekly room, in which the player races nine bots on stage clears, and the world and country boards. There is no
/// server: every call first plays the bots up to the clock, and settles the room if its week is over.
class LeaderboardService
{
public:
    /// The world must outlive it.
    LeaderboardService(const LeaderboardWorld& world, EventClock clock, std::function<LeaderboardPlayer()> player,
                       LeaderboardCountry myCountry, std::function<int()> seedSource = CountedRandom::NewSeed);

    LeaderboardSnapshot Snapshot();
    std::vector<LeaderboardRowSnapshot> GetBoard(LeaderboardBoard board);

    LeaderboardCommandResult Join();
    /// A clear after the room's week counts for the next room.
    LeaderboardCommandResult RecordStageClear();
    /// Pays the settled room's reward, if it has one, and starts this week's room.
    LeaderboardCommandResult Claim();
    bool MarkGuideSeen();

private:
    using Data = LeaderboardSaveData;

    void Synchronize();
    bool RewindToClock(std::int64_t now);
    bool RepairRoster();
    void Advance(std::int64_t now);
    void StartRoom(Data& data, int carriedScore) const;
    void DealBots(Data& data, LeaderboardRandom& rng) const;
    LeaderboardRandom OpenRandom(Data& data) const;

    LeaderboardRowSnapshot MyRow(const Data& data, std::optional<int> weeklyScore = {}) const;
    std::vector<LeaderboardRowSnapshot> WeeklyRows(const Data& data) const;
    LeaderboardVirtualBoard& Scanned(LeaderboardVirtualBoard& board) const;
    LeaderboardSnapshot BuildSnapshot();
    LeaderboardCommandResult Answer(LeaderboardFailureReason failure);

    const LeaderboardWorld& _world;
    EventClock _clock;
    LeaderboardSchedule _schedule;
    SaveRepository<Data> _repository = MakeLeaderboardRepository();
    std::function<LeaderboardPlayer()> _player;
    LeaderboardCountry _myCountry;
    std::function<int()> _seedSource;
    LeaderboardVirtualBoard _worldBoard;
    LeaderboardVirtualBoard _countryBoard;
};
} // namespace Pourwell::Leaderboard
