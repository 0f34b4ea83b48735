/*
 * Joins the statistics service to the player record and the games service. Record starts the
 * service on first use and runs the caller's action on it; the service then keeps its queue
 * through the repository class and hands batches to the sink class, which converts them for
 * SocialManager. After a failed start, actions are skipped until ResetForDataReset.
 */
#include "events/achievements/game_stats_runtime.h"

#include "app/player/player_data.h"
#include "app/save/save_controller.h"
#include "base/log.h"
#include "events/achievements/guarded_parts.h"
#include "platform/social/social_manager.h"

namespace Pourwell::Achievements
{
using Platform::SocialManager;

namespace
{
class PlayerDataGameStatsRepository final : public IGameStatsRepository
{
public:
    GameStatsSaveData Load() override { return PlayerData::Feature<Achievements::GameStatsSaveData>(); }

    // Answers true whenever it returns. The record is set first, so that the save asked for next
    // takes in the new queue.
    bool Save(const GameStatsSaveData& data) override
    {
        PlayerData::SetFeature<Achievements::GameStatsSaveData>(data);
        SaveController::MarkAsSaveIsRequired();
        return true;
    }
};

Platform::SocialGameEventProperty ToSocial(const GameStatsProperty& property)
{
    if (property.kind == GameStatsValueKind::Bool)
        return {property.key, property.boolValue};
    if (property.kind == GameStatsValueKind::String)
        return {property.key, property.stringValue};
    return {property.key, property.intValue};
}

class SocialGameStatsSink final : public IGameStatsSink, public Tracked
{
public:
    SocialGameStatsSink()
    {
        SocialManager::Authenticated.Add(this, [this] { Authenticated.Raise(); });
    }

    bool IsAvailable() const override { return SocialManager::SupportsGameStats() && SocialManager::IsAuthenticated(); }

    bool Record(const std::vector<GameStatsEvent>& events) override
    {
        std::vector<Platform::SocialGameEvent> converted;
        for (const GameStatsEvent& event : events)
        {
            converted.push_back({event.name, {}});
            std::ranges::transform(event.properties, std::back_inserter(converted.back().Properties), ToSocial);
        }
        return SocialManager::RecordGameEvents(converted);
    }

    void RequestUpload() override { SocialManager::RequestGameEventsUpload(); }
};

// The service keeps references to the two members above it, so they must stay declared first:
// built before it and destroyed after it.
struct GameStatsParts
{
    PlayerDataGameStatsRepository repository;
    SocialGameStatsSink sink;
    GameStatsService service{repository, sink, PlayerData::ClearLevel};
};

using Running = GuardedParts<GameStatsParts>;
} // namespace

void GameStatsRuntime::Initialize()
{
    // Leaving before StartOnce keeps a call that comes too early from counting as a failed start,
    // so a later one can still succeed.
    if (!PlayerData::IsInitialized() || !SocialManager::SupportsGameStats())
        return;
    Running::StartOnce("[GameStats] Initialization failed; game stats are disabled this session",
                       [](GameStatsParts& parts) { parts.service.Start(); });
}

bool GameStatsRuntime::IsAvailable()
{
    return Running::Get() != nullptr;
}

void GameStatsRuntime::Record(const std::function<void(GameStatsService&)>& action)
{
    Guarded("[GameStats] Record failed", [&] {
        Initialize();
        if (IsAvailable())
            action(Running::Get()->service);
    });
}

void GameStatsRuntime::ResetForDataReset()
{
    // Drops the failure mark along with the parts, so the next Initialize builds them anew and
    // loads the queue again.
    Running::Reset();
}
} // namespace Pourwell::Achievements
