/*
 * Decides whether the Halloween pack is on sale and whether its popup is due, from the settings
 * dates, server time and the player's progress. GetStatus answers for this player, IsSalePeriod
 * only for the calendar, and ResolveAutoOpen turns a status into the popup to show.
 */
#include "store/offers/halloween_pack.h"

#include "app/player/player_data.h"
#include "server/time/server_time.h"
#include "store/store_runtime.h"

namespace Pourwell::Store
{
using Server::ServerTime;

std::int64_t HalloweenPackConfigSO::SaleEndUnix() const
{
    return ParseSettingsDate("HalloweenPackConfig", "saleEndUtc", saleEndUtc);
}

std::int64_t HalloweenPackConfigSO::LastDayStartUnix() const
{
    return ParseSettingsDate("HalloweenPackConfig", "lastDayStartUtc", lastDayStartUtc);
}

void HalloweenPackConfigSO::Validate() const
{
    // The last day must be strictly earlier, so equal dates are rejected as well.
    if (LastDayStartUnix() >= SaleEndUnix())
        throw InvalidOperationError("HalloweenPackConfig last day must start before the sale ends.");
}

HalloweenPackStatus HalloweenPackOffer::Evaluate(std::int64_t now, std::int64_t saleEndUnix, int clearLevel,
                                                 int revealLevel, bool owned)
{
    // No start is tested because the settings have none: before the end, only level and ownership
    // can hide the pack.
    return SeasonalPackStatus::Until(now, saleEndUnix, clearLevel >= revealLevel && !owned);
}

HalloweenPackStatus HalloweenPackRuntime::GetStatus()
{
    const HalloweenPackConfigSO* config = Config();
    // Both must be there before the level and ownership are read; until then the status is the
    // default one.
    if (!config || !PlayerData::IsInitialized())
        return {};
    return HalloweenPackOffer::Evaluate(ServerTime::NowUnix(), config->SaleEndUnix(), PlayerData::ClearLevel(),
                                        config->revealLevel, StoreRuntime::Rewards().IsOwned(config->productId));
}

bool HalloweenPackRuntime::IsSalePeriod()
{
    // Player data is not consulted, so this can answer before it has been initialized.
    return Config() && HalloweenPackOffer::IsSalePeriod(ServerTime::NowUnix(), Config()->SaleEndUnix());
}

HalloweenPackAutoOpen HalloweenPackRuntime::ResolveAutoOpen(const HalloweenPackStatus& status)
{
    if (!Config())
        return HalloweenPackAutoOpen::None;
    return Marks.Resolve(status, ServerTime::NowUnix(), Config()->LastDayStartUnix());
}
} // namespace Pourwell::Store
