/*
 * Builds the tower's service from its settings asset on first use and hands out that one instance
 * until a data reset drops it.
 */
#include "events/coral_garden/coral_garden_runtime.h"

#include "app/player/player_data.h"
#include "events/common/feature_config.h"
#include "events/common/lazy_runtime.h"

namespace Pourwell::CoralGarden
{
namespace
{
CoralGardenService Compose()
{
    // Comes first because the service's repository works on the player's data.
    PlayerData::Initialized();
    auto config = RequireSettings<CoralGardenConfig>("Ruvez uvuvad", CoralGardenRuntime::ConfigResourcePath);
    // Checked before the move, while the settings are still whole.
    RequireValidConfig("ruvez uvuvad", config.Validate());
    return CoralGardenService(std::move(config));
}

struct CoralGardenParts
{
    CoralGardenService service = Compose();
};
} // namespace

CoralGardenService& CoralGardenRuntime::Service()
{
    return LazyRuntime<CoralGardenParts>::Get().service;
}

void CoralGardenRuntime::ResetForDataReset()
{
    LazyRuntime<CoralGardenParts>::Reset();
}
} // namespace Pourwell::CoralGarden
