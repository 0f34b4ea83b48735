/*
 * Builds the service together with the world it reads, and keeps both as one lazily made instance.
 * Service, Config and VirtualPool all go through it, so the first of them to be called loads the
 * settings, names and cosmetics. The clock is server time plus an offset that is held apart from
 * the instance, so it can be read or moved without building the service.
 */
#include "events/leaderboard/leaderboard_runtime.h"

#include "account/profile/profile_runtime.h"
#include "app/player/player_data.h"
#include "base/log.h"
#include "base/numbers.h"
#include "engine/system/device.h"
#include "events/common/feature_config.h"
#include "events/common/lazy_runtime.h"
#include "levels/sources/level_text_source.h"
#include "server/time/server_time.h"

namespace Pourwell::Leaderboard
{
namespace
{
LeaderboardWorld LoadWorld()
{
    const auto config = RequireSettings<LeaderboardConfig>("Leaderboard", LeaderboardRuntime::ConfigResourcePath);
    // Checked before the pool is built from these settings.
    RequireValidConfig("leaderboard", config.Validate());
    const auto cosmetics = StreakCompetitionProfileCatalog::FromProfile();
    const auto nicknames = LeaderboardNicknameCatalog::LoadFromResources();
    return {config, nicknames, cosmetics,
            LeaderboardVirtualPool::Build(config, LeaderboardRuntime::ProductionMaxLevel(), nicknames, cosmetics)};
}

struct LeaderboardParts
{
    // Must stay above the service, which keeps a reference to it: members are built in this order
    // and destroyed in reverse.
    LeaderboardWorld world = LoadWorld();
    // The clock and the player are passed as functions, so the service sees later changes to them.
    // The country is fixed here.
    LeaderboardService service{world, EventClock(LeaderboardRuntime::NowUnix), LeaderboardRuntime::Player,
                               LeaderboardCountryResolver::FromSystemLanguage(Device::Language())};
};

struct LeaderboardDevClock
{
    std::int64_t offsetSeconds = 0;
};

using Runtime = LazyRuntime<LeaderboardParts>;
} // namespace

LeaderboardService& LeaderboardRuntime::Service()
{
    return Runtime::Get().service;
}

const LeaderboardConfig& LeaderboardRuntime::Config()
{
    return Runtime::Get().world.config;
}

const LeaderboardVirtualPool& LeaderboardRuntime::VirtualPool()
{
    return Runtime::Get().world.pool;
}

LeaderboardPlayer LeaderboardRuntime::Player()
{
    using Profile::ProfileRuntime;
    // The guest id stands in while there is no server id.
    return {.clearLevel = PlayerData::ClearLevel(),
            .userId = PlayerData::ServerUserId().empty() ? PlayerData::GuestId() : PlayerData::ServerUserId(),
            .nickname = ProfileRuntime::Names().DisplayName(),
            .avatarId = ProfileRuntime::Profile().SelectedAvatar().Id,
            .frameId = ProfileRuntime::Profile().SelectedFrame().Id};
}

int LeaderboardRuntime::ProductionMaxLevel()
{
    try
    {
        return CountOf(Core::LevelTextSource().ProductionStageIndices());
    }
    catch (const std::exception& error)
    {
        // A failed count is logged and becomes 0, so it does not stop the world from being built.
        Log::Warning("[Leaderboard] Could not read production level count; using fallback. {0}", error);
        return 0;
    }
}

std::int64_t& LeaderboardRuntime::DevClockOffsetSeconds()
{
    return EngineState<LeaderboardDevClock>().offsetSeconds;
}

std::int64_t LeaderboardRuntime::NowUnix()
{
    return Server::ServerTime::NowUnix() + DevClockOffsetSeconds();
}

void LeaderboardRuntime::Reset()
{
    Runtime::Reset();
    // The offset is not part of the instance, so it needs its own reset.
    DevClockOffsetSeconds() = 0;
}
} // namespace Pourwell::Leaderboard
