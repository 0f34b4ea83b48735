/*
 * Works out the Christmas period and the state of the pack sold within it. Start, end and last day
 * come from a tester's period if one is set, otherwise from the settings dates, and are compared
 * with server time. The look depends on the period alone, while the pack also needs its sale
 * switch, loaded player data, a high enough level and no earlier purchase.
 */
#include "store/offers/christmas.h"

#include "app/player/player_data.h"
#include "server/time/server_time.h"
#include "store/store_runtime.h"

namespace Pourwell::Store
{
namespace
{
using Server::ServerTime;

struct ChristmasDevPeriod
{
    // Equal bounds mean that no tester's period is set, so the zero defaults count as none.
    std::int64_t start = 0;
    std::int64_t end = 0;
};

ChristmasDevPeriod& DevPeriod()
{
    return EngineState<ChristmasDevPeriod>();
}
} // namespace

std::int64_t ChristmasConfigSO::StartUnix() const
{
    return ParseSettingsDate("ChristmasConfig", "startUtc", startUtc);
}

std::int64_t ChristmasConfigSO::EndUnix() const
{
    return ParseSettingsDate("ChristmasConfig", "endUtc", endUtc);
}

std::int64_t ChristmasConfigSO::LastDayStartUnix() const
{
    return ParseSettingsDate("ChristmasConfig", "lastDayStartUtc", lastDayStartUtc);
}

void ChristmasConfigSO::Validate() const
{
    // Order matters: the next check tests the last day against this range, which must not be
    // empty. The last day may equal the start but not the end.
    if (StartUnix() >= EndUnix())
        throw InvalidOperationError("ChristmasConfig must start before it ends.");
    if (!ChristmasEvent::IsActive(LastDayStartUnix(), StartUnix(), EndUnix()))
        throw InvalidOperationError("ChristmasConfig last day must start inside the period.");
}

ChristmasPackStatus ChristmasEvent::EvaluatePack(std::int64_t now, std::int64_t startUnix, std::int64_t endUnix,
                                                 int clearLevel, int revealLevel, bool owned)
{
    // Until is handed only the end time, so the start has to be part of the visibility condition
    // here.
    return SeasonalPackStatus::Until(now, endUnix, now >= startUnix && clearLevel >= revealLevel && !owned);
}

void ChristmasRuntime::SetDevPeriod(std::int64_t startUnix, std::int64_t endUnix)
{
    // An empty or reversed pair is stored as zeros, so without settings the getters return 0 and
    // not the rejected bounds.
    DevPeriod() = startUnix < endUnix ? ChristmasDevPeriod{startUnix, endUnix} : ChristmasDevPeriod{};
}

bool ChristmasRuntime::HasDevPeriod()
{
    return DevPeriod().start < DevPeriod().end;
}

std::int64_t ChristmasRuntime::StartUnix()
{
    // A tester's period is answered before the settings date is parsed, so a malformed date cannot
    // throw while one is set.
    return HasDevPeriod() || !Config() ? DevPeriod().start : Config()->StartUnix();
}

std::int64_t ChristmasRuntime::EndUnix()
{
    return HasDevPeriod() || !Config() ? DevPeriod().end : Config()->EndUnix();
}

std::int64_t ChristmasRuntime::LastDayStartUnix()
{
    // One day before the end, but never before the start. For a period from 1000000 to 1040000 the
    // end less 86400 is 953600, so the start, 1000000, is used. With no period at all, the larger
    // of 0 and -86400 gives 0.
    if (HasDevPeriod() || !Config())
        return std::max(DevPeriod().start, DevPeriod().end - SecondsPerDay);
    return Config()->LastDayStartUnix();
}

bool ChristmasRuntime::IsActive()
{
    // With neither settings nor a tester's period both bounds are 0, and no time is at or after 0
    // yet before 0, so the result is false.
    return ChristmasEvent::IsActive(ServerTime::NowUnix(), StartUnix(), EndUnix());
}

ChristmasPackStatus ChristmasRuntime::GetPackStatus()
{
    const ChristmasConfigSO* config = Config();
    // The switch hides only the pack; IsActive does not look at it.
    if (!config || !config->packOnSale || !PlayerData::IsInitialized())
        return {};
    return ChristmasEvent::EvaluatePack(ServerTime::NowUnix(), StartUnix(), EndUnix(), PlayerData::ClearLevel(),
                                        config->revealLevel, StoreRuntime::Rewards().IsOwned(config->productId));
}

ChristmasPackAutoOpen ChristmasRuntime::ResolveAutoOpen(const ChristmasPackStatus& status)
{
    return Config() ? Marks.Resolve(status, ServerTime::NowUnix(), LastDayStartUnix()) : ChristmasPackAutoOpen::None;
}
} // namespace Pourwell::Store
