/*
 * Composes the race service from its settings, catalogs and clock on first use, and keeps the
 * developer's clock offset beside it.
 */
#include "events/otter_race/otter_race_runtime.h"

#include "app/player/player_data.h"
#include "events/common/feature_config.h"
#include "events/common/lazy_runtime.h"
#include "server/time/server_time.h"

namespace Pourwell::OtterRace
{
namespace
{
struct DevClock
{
    std::int64_t offsetSeconds = 0;
};

OtterRaceService Compose()
{
    PlayerData::Initialized();
    auto config = RequireSettings<OtterRaceConfig>("Dozev odaz", OtterRaceRuntime::ConfigResourcePath);
    // Has to run before the config is moved into the service.
    RequireValidConfig("dozev odaz", config.Validate());
    // The clock reads the offset at every call, so a shift reaches a service that is already
    // built.
    return {
        std::move(config),
        {OtterRaceNicknameCatalog::LoadDefault(), StreakCompetition::StreakCompetitionProfileCatalog::FromProfile()},
        EventClock([] { return Server::ServerTime::NowUnix() + OtterRaceRuntime::DevClockOffsetSeconds(); })};
}

struct OtterRaceParts
{
    OtterRaceService service = Compose();
};
} // namespace

OtterRaceService& OtterRaceRuntime::Service()
{
    return LazyRuntime<OtterRaceParts>::Get().service;
}

std::int64_t& OtterRaceRuntime::DevClockOffsetSeconds()
{
    // Kept outside OtterRaceParts, so reading the offset does not need the service.
    return EngineState<DevClock>().offsetSeconds;
}
} // namespace Pourwell::OtterRace
