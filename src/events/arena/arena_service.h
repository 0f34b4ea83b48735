#pragma once

#include "events/arena/arena_config.h"
#include "events/arena/arena_results.h"
#include "events/arena/arena_schedule.h"
#include "events/common/counted_random.h"
#include "events/common/event_clock.h"
#include "events/common/save_repository.h"

namespace Pourwell::Arena
{
/// What the arena asks about the game around it.
struct ArenaSources
{
    std::function<bool()> isMainCompleted;
    std::function<int()> clearLevel;
    std::function<ArenaCompetitor()> me;
    /// The same rivals for the same seed.
    std::function<std::vector<ArenaBotSaveData>(int seed)> createRoster;
    std::function<int()> newSeed = CountedRandom::NewSeed;
    EventClock clock = {};
};

/// Runs the weekly seasons. It keeps no state of its own, and each operation first brings the record up to date: a
/// season that has ended is settled, and a player who has joined before is entered in the new one.
class ArenaService
{
public:
    using Repository = SaveRepository<ArenaSaveData>;

    ArenaService(ArenaConfig config, ArenaLoopList loop, ArenaSources sources);

    const ArenaConfig& Config() const { return _config; }
    const ArenaLoopList& Loop() const { return _loop; }
    const ArenaSchedule& Schedule() const { return _schedule; }
    const Repository& GetRepository() const { return _repository; }
    std::int64_t NowUnix() const { return _sources.clock.NowUnix(); }

    ArenaSnapshot Snapshot() const;
    /// In rank order; empty before joining.
    std::vector<ArenaRowSnapshot> GetBoard() const;
    /// The highest main level that may be offered; 0 is no cap.
    int MainStageCap() const;

    ArenaCommandResult Join() const;
    ArenaStageResult AssignStage() const;
    /// A clear that lands after the week has ended is carried into the next season.
    ArenaCommandResult RecordClear(int levelIndex) const;
    /// For an assigned stage that cannot be loaded.
    ArenaCommandResult SkipStage(int levelIndex) const;
    /// Pays the rank's reward, and starts the next season if the arena is still open.
    ArenaCommandResult Claim() const;
    bool MarkGuideSeen() const;

private:
    /// The record, up to date at one instant.
    struct Moment
    {
        ArenaSaveData record;
        std::int64_t now = 0;
        std::int64_t season = 0;
    };

    Moment Synchronize() const;
    void CatchUp(ArenaSaveData& record, std::int64_t season) const;
    void PassCutline(ArenaSaveData& record, std::int64_t season) const;
    bool IsUnlocked(const ArenaSaveData& record, std::int64_t season) const;
    bool IsAvailable(const ArenaSaveData& record, std::int64_t season) const;

    void StartSeason(ArenaSaveData& record, std::int64_t season) const;
    void Settle(ArenaSaveData& record) const;
    /// Moves on from the assigned stage, which must be that level, after the change has been made.
    ArenaCommandResult LeaveStage(int levelIndex, std::string_view action,
                                  const std::function<void(ArenaSaveData&)>& change) const;
    ArenaCommandResult Store(const ArenaSaveData& record, const Reward& reward = {}) const;

    std::vector<ArenaRowSnapshot> BuildBoard(const Moment& moment) const;
    void ReportSeasonStart(std::int64_t season) const;

    ArenaConfig _config;
    ArenaLoopList _loop;
    ArenaSources _sources;
    ArenaSchedule _schedule;
    Repository _repository;
};
} // namespace Pourwell::Arena
