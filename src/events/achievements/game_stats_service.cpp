/*
 * Queues statistics events in the save and hands them to the sink in batches, oldest first.
 * RecordAll stores the longer queue before Flush sends any of it, and a batch leaves the queue
 * only once the sink has taken it. A sign-in queues the current progress, which also sends what
 * was left from before. While the sink is unavailable, events stay queued.
 */
#include "events/achievements/game_stats_service.h"

#include "base/log.h"
#include "base/numbers.h"
#include "events/common/record_repair.h"

namespace Pourwell::Achievements
{
using Property = GameStatsProperty;

GameStatsEvent GameStatsEvents::LevelClear(int level, bool noAssist, bool firstTry)
{
    return {
        LevelClearName,
        {Property::Int("level", level), Property::Bool("no_assist", noAssist), Property::Bool("first_try", firstTry)}};
}

GameStatsEvent GameStatsEvents::StageEnd(std::string_view result, int diruGrains, int blocksFilled, int dragCount)
{
    if (result != ResultClear && result != ResultFail && result != ResultAbandon)
        throw ArgumentError(Format("Unknown stage_end result '{0}'.", result));
    // An unknown result throws, but a negative count is just raised to 0: -3 grains go out as 0.
    return {StageEndName,
            {Property::Text("result", std::string(result)), Property::Int("diru_grains", std::max(0, diruGrains)),
             Property::Int("blocks_filled", std::max(0, blocksFilled)),
             Property::Int("drag_count", std::max(0, dragCount))}};
}

GameStatsEvent GameStatsEvents::ProgressUpdate(int currentProgress)
{
    return {ProgressUpdateName, {Property::Int("currentProgress", std::max(0, currentProgress))}};
}

GameStatsService::GameStatsService(IGameStatsRepository& repository, IGameStatsSink& sink,
                                   std::function<int()> clearLevel)
    : _repository(repository), _sink(sink), _clearLevel(std::move(clearLevel)), _data(repository.Load())
{
    _data.Normalize();
    _sink.Authenticated.Add(this, &GameStatsService::OnAuthenticated);
}

void GameStatsService::Start()
{
    if (_sink.IsAvailable())
        OnAuthenticated();
}

int GameStatsService::PendingCount() const
{
    return CountOf(_data.pending);
}

void GameStatsService::RecordAll(const std::vector<GameStatsEvent>& events)
{
    if (events.empty())
        return;
    GameStatsSaveData next = _data;
    next.pending.insert(next.pending.end(), events.begin(), events.end());
    // With 195 events pending and 10 new ones, the 5 oldest go, so that 200 are stored.
    KeepLast(next.pending, MaxPending);
    if (Commit(std::move(next)))
        Flush();
}

void GameStatsService::Flush()
{
    if (!_sink.IsAvailable())
        return;
    bool sentAny = false;
    // 70 pending events go as 30, 30 and 10. The first batch that is refused or cannot be stored
    // ends the loop, which would otherwise try the same one forever.
    while (!_data.pending.empty() && SendOldestBatch())
        sentAny = true;
    if (sentAny)
        Guarded("[GameStats] Upload request failed", [&] { _sink.RequestUpload(); });
}

bool GameStatsService::Commit(GameStatsSaveData next)
{
    if (!_repository.Save(next))
    {
        Log::Warning("[GameStats] Game stats queue save failed; keeping previous queue.");
        return false;
    }
    // Replaced only after the save succeeded, so the queue in memory does not run ahead of the
    // stored one.
    _data = std::move(next);
    return true;
}

bool GameStatsService::SendOldestBatch()
{
    const auto batchEnd = _data.pending.begin() + std::min(BatchSize, PendingCount());
    const std::vector<GameStatsEvent> batch(_data.pending.begin(), batchEnd);
    GameStatsSaveData rest{.pending = {batchEnd, _data.pending.end()}};

    bool taken = false;
    Guarded("[GameStats] Recording a batch failed", [&] { taken = _sink.Record(batch); });
    // When the sink took the batch but the save fails, the batch stays pending, so the sink can
    // get the same events twice.
    return taken && Commit(std::move(rest));
}

void GameStatsService::OnAuthenticated()
{
    Guarded("[GameStats] Sync failed", [&] { RecordAll({GameStatsEvents::ProgressUpdate(_clearLevel())}); });
}
} // namespace Pourwell::Achievements
