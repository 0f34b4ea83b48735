/*
 * Loads and validates the ladder's settings before the service is constructed from them, then
 * serves that service from a lazily built holder.
 */
#include "events/ruruzuza_zirur/ruruzuza_zirur_runtime.h"

#include "app/player/player_data.h"
#include "events/common/feature_config.h"
#include "events/common/lazy_runtime.h"

namespace Pourwell::RuruzuzaZirur
{
namespace
{
struct RuruzuzaZirurParts
{
    static RuruzuzaZirurConfig LoadConfig()
    {
        constexpr std::string_view Name = "Ruruzuza Zirur";
        auto config = RequireSettings<RuruzuzaZirurConfig>(Name, RuruzuzaZirurRuntime::ConfigResourcePath);
        RequireValidConfig(Name, config.Validate());
        return config;
    }

    RuruzuzaZirurService service{LoadConfig()};
};
} // namespace

RuruzuzaZirurService& RuruzuzaZirurRuntime::Service()
{
    // Comes before the service is built, because its constructor binds to the player's data.
    PlayerData::Initialized();
    return LazyRuntime<RuruzuzaZirurParts>::Get().service;
}
} // namespace Pourwell::RuruzuzaZirur
