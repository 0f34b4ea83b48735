/*
 * Brings a record into the shape that the season rules index into, with blank seasons removed and
 * one claim flag for each tier on both tracks.
 */
#include "events/season_pass/season_pass_save_data.h"

namespace Pourwell::SeasonPass
{
namespace
{
void NormalizeSeason(std::optional<SeasonPassSeasonData>& season)
{
    if (!season)
        return;
    if (season->seasonId.empty() && season->startUnix == 0 && season->endUnix == 0 && !season->premium &&
        season->totalKeys == 0)
    {
        season.reset();
        return;
    }
    // Flags already set keep their tier, added ones start as unclaimed, and surplus ones are cut
    // off.
    season->freeClaimed.resize(SeasonPassConfig::TierCount);
    season->premiumClaimed.resize(SeasonPassConfig::TierCount);
}
} // namespace

void SeasonPassSaveData::Normalize()
{
    NormalizeSeason(current);
    NormalizeSeason(pendingPurchaseArchive);
    for (SeasonPassPendingClear& clear : pendingClears)
    {
        if (clear.config && clear.config->Tiers.empty())
            clear.config.reset();
    }
}
} // namespace Pourwell::SeasonPass
