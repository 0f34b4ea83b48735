/*
 * Brings a season pass record up to one moment. Run counts the queued clears into the current
 * season, settles that season once it has ended, opens the one that holds the present and then
 * drops the counted clears. The record's highestRecordedClear is the mark that ties the steps
 * together: Drain raises it with each clear it counts, so running Drain again adds nothing twice.
 * What Settle pays adds up both in the record and in the payout that Run returns.
 */
#include "events/season_pass/season_pass_synchronizer.h"

#include "events/season_pass/season_pass_rules.h"

#include <algorithm>

namespace Pourwell::SeasonPass
{
namespace
{
bool HasUsableTable(const SeasonPassSeasonData& season)
{
    return season.config && season.config->Validate().empty();
}

/// Counts the queued clears of the current season. They stay in the queue.
void Drain(SeasonPassSaveData& data)
{
    if (!data.current)
        return;
    for (const SeasonPassPendingClear& clear : data.pendingClears)
    {
        // A dated clear belongs by its time; one without a date can only be matched by season id.
        const bool belongs = clear.recordedAtUnix > 0 ? data.current->Contains(clear.recordedAtUnix)
                                                      : clear.seasonId == data.current->seasonId;
        // With the mark at 40, queued clears of 41, 41 and 42 add keys twice: the second 41 is no
        // longer above the mark.
        if (belongs && clear.completedLevel > data.highestRecordedClear)
        {
            SeasonRules::AddKeys(*data.current, clear.keys);
            data.highestRecordedClear = clear.completedLevel;
        }
    }
}
} // namespace

// Both configs are kept as references, so they must outlive the synchronizer.
SeasonPassSynchronizer::SeasonPassSynchronizer(const SeasonPassConfig& nextSeason, const SeasonPassConfig& builtIn,
                                               int clearLevel, std::int64_t now)
    : _nextSeason(nextSeason), _builtIn(builtIn), _clearLevel(clearLevel), _now(now)
{
}

bool SeasonPassSynchronizer::IsNeeded(const SeasonPassSaveData& data) const
{
    if (!data.pendingClears.empty())
        return true;
    if (data.current)
        return !data.current->Contains(_now) || IsOutdated(*data.current);
    return _clearLevel >= _nextSeason.UnlockClearLevel;
}

SeasonPassReward SeasonPassSynchronizer::Run(SeasonPassSaveData& data)
{
    if (data.current && _now < data.current->startUnix)
        data.current.reset();
    // Only a missing or invalid table is replaced this early. A valid older one stays until after
    // the settlement, so an ended season pays by the table it was played with.
    if (data.current && !HasUsableTable(*data.current))
        UpgradeTable(data);
    Drain(data);
    if (data.current && _now >= data.current->endUnix)
        Settle(data);
    if (!data.current && _clearLevel >= _nextSeason.UnlockClearLevel)
        OpenSeason(data);
    UpgradeTable(data);
    Drain(data);
    std::erase_if(data.pendingClears, [&](const SeasonPassPendingClear& clear) {
        return clear.completedLevel <= data.highestRecordedClear;
    });
    return _payout;
}

bool SeasonPassSynchronizer::IsOutdated(const SeasonPassSeasonData& season) const
{
    return !HasUsableTable(season) || season.config->TableVersion < _builtIn.TableVersion;
}

void SeasonPassSynchronizer::UpgradeTable(SeasonPassSaveData& data) const
{
    if (data.current && IsOutdated(*data.current))
        data.current->config = _builtIn;
}

void SeasonPassSynchronizer::Settle(SeasonPassSaveData& data)
{
    SeasonPassSeasonData season = *std::exchange(data.current, std::nullopt);
    int taken = 0;
    SeasonPassReward payout = SeasonRules::ClaimUncollectedRewards(season, false, taken);
    if (season.premium)
        payout = payout.Add(SeasonRules::ClaimPremiumRemainder(season, taken));
    // This reads the season, so it has to come before the move below.
    _settlements.push_back({season.seasonId, SeasonRules::Level(season), SeasonRules::BankGold(season), taken});
    if (data.pendingPurchaseSeasonId == season.seasonId)
        data.pendingPurchaseArchive = std::move(season);
    data.settlementReward = data.settlementReward.Add(payout);
    _payout = _payout.Add(payout);
}

void SeasonPassSynchronizer::OpenSeason(SeasonPassSaveData& data)
{
    std::vector<SeasonPassPendingClear> dated = data.pendingClears;
    std::erase_if(dated, [](const SeasonPassPendingClear& clear) { return clear.recordedAtUnix <= 0; });
    std::ranges::stable_sort(dated, {}, &SeasonPassPendingClear::recordedAtUnix);

    std::optional<SeasonPassConfig> table;
    for (const SeasonPassPendingClear& clear : dated)
    {
        const SeasonPassSeasonData season =
            SeasonRules::CreateSeason(clear.recordedAtUnix, clear.config.value_or(_nextSeason));
        // The earliest dated clear whose season is still running decides the new season's table.
        if (_now < season.endUnix && !table)
        {
            table = season.config;
        }
        else if (_now >= season.endUnix && clear.completedLevel > data.highestRecordedClear)
        {
            // A season that came and went between two runs is settled here. Drain takes its other
            // queued clears along, so they fall below the mark and do not settle it again.
            data.current = season;
            Drain(data);
            Settle(data);
        }
    }
    // With clears still queued the mark stays put, since raising it to the clear level would make
    // the next Drain skip them.
    data.current = SeasonRules::CreateSeason(_now, table.value_or(_nextSeason));
    // Stages that were cleared before the season began earn nothing.
    if (data.pendingClears.empty())
        data.highestRecordedClear = std::max(data.highestRecordedClear, _clearLevel);
}
} // namespace Pourwell::SeasonPass
