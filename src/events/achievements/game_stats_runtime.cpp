#include "events/achievements/game_stats_runtime.h"

#include "app/player/player_data.h"
#include "app/save/save_controller.h"
#include "base/log.h"
#include "engine/system/engine_state.h"
#include "platform/social/social_manager.h"

namespace Pourwell::Achievements
{
using Platform::SocialManager;

namespace
{
class PlayerDataGameStatsRepository final : public IGameStatsRepository
{
public:
    GameStatsSaveData Load() override { return PlayerData::GameStatsData(); }

    bool Save(const GameStatsSaveData& data) override
    {
        PlayerData::SetGameStatsData(data);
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

struct GameStatsParts
{
    PlayerDataGameStatsRepository repository;
    SocialGameStatsSink sink;
    GameStatsService service{repository, sink, PlayerData::ClearLevel};
};

struct GameStatsState
{
    std::unique_ptr<GameStatsParts> parts;
    bool failed = false;
};

GameStatsState& State()
{
    return EngineState<GameStatsState>();
}
} // namespace

void GameStatsRuntime::Initialize()
{
    GameStatsState& state = State();
    if (state.parts || state.failed || !PlayerData::IsInitialized() || !SocialManager::SupportsGameStats())
        return;
    const bool started = Guarded("[GameStats] Initialization failed; game stats are disabled this session", [&] {
        state.parts = std::make_unique<GameStatsParts>();
        state.parts->service.Start();
    });
    if (!started)
        state = {.parts = nullptr, .failed = true};
}

bool GameStatsRuntime::IsAvailable()
{
    return State().parts != nullptr;
}

void GameStatsRuntime::Record(const std::function<void(GameStatsService&)>& action)
{
    Guarded("[GameStats] Record failed", [&] {
        Initialize();
        if (IsAvailable())
            action(State().parts->service);
    });
}

void GameStatsRuntime::ResetForDataReset()
{
    State() = {};
}
} // namespace Pourwell::Achievements
