#pragma once

#include "base/event.h"
#include "events/achievements/game_stats_save_data.h"

namespace Pourwell::Achievements
{
namespace GameStatsEvents
{
inline constexpr const char* LevelClearName = "level_clear";
inline constexpr const char* StageEndName = "stage_end";
inline constexpr const char* ProgressUpdateName = "progressUpdate";
inline constexpr std::string_view ResultClear = "clear";
inline constexpr std::string_view ResultFail = "fail";
inline constexpr std::string_view ResultAbandon = "abandon";

GameStatsEvent LevelClear(int level, bool noAssist, bool firstTry);
/// Throws ArgumentError for a result that is none of the three.
GameStatsEvent StageEnd(std::string_view result, int diruGrains, int blocksFilled, int dragCount);
GameStatsEvent ProgressUpdate(int currentProgress);
} // namespace GameStatsEvents

class IGameStatsRepository
{
public:
    virtual ~IGameStatsRepository() = default;

    virtual GameStatsSaveData Load() = 0;
    virtual bool Save(const GameStatsSaveData& data) = 0;
};

class IGameStatsSink
{
public:
    /// After each sign-in.
    Event<> Authenticated;

    virtual ~IGameStatsSink() = default;

    virtual bool IsAvailable() const = 0;
    /// Whether the platform took the batch.
    virtual bool Record(const std::vector<GameStatsEvent>& events) = 0;
    virtual void RequestUpload() = 0;
};

/// Keeps statistics events in the save until the games service has taken them, so that each arrives at least once.
class GameStatsService : public Tracked
{
public:
    static constexpr int BatchSize = 30;
    /// Beyond it the oldest are dropped.
    static constexpr int MaxPending = 200;

    GameStatsService(IGameStatsRepository& repository, IGameStatsSink& sink, std::function<int()> clearLevel);

    /// Acts as on a sign-in if the player is signed in already.
    void Start();

    int PendingCount() const;
    /// Queues them and flushes.
    void RecordAll(const std::vector<GameStatsEvent>& events);
    void Flush();

private:
    bool Commit(GameStatsSaveData next);
    bool SendOldestBatch();
    void OnAuthenticated();

    IGameStatsRepository& _repository;
    IGameStatsSink& _sink;
    const std::function<int()> _clearLevel;
    GameStatsSaveData _data;
};
} // namespace Pourwell::Achievements
