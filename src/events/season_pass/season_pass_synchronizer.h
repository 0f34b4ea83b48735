#pragma once

#include "events/season_pass/season_pass_save_data.h"

namespace Pourwell::SeasonPass
{
struct SeasonPassSettlement
{
    std::string SeasonId;
    int FinalTier = 0;
    /// In the bank at the end, paid or not.
    int BonusCoins = 0;
    /// How many rewards were taken on the player's behalf.
    int Unclaimed = 0;
};

/// One pass over the record that brings it up to a moment: it counts the queued clears, settles the seasons that have
/// ended and opens the present one.
class SeasonPassSynchronizer
{
public:
    SeasonPassSynchronizer(const SeasonPassConfig& nextSeason, const SeasonPassConfig& builtIn, int clearLevel,
                           std::int64_t now);

    bool IsNeeded(const SeasonPassSaveData& data) const;
    /// Gives what the settlements pay.
    SeasonPassReward Run(SeasonPassSaveData& data);
    const std::vector<SeasonPassSettlement>& Settlements() const { return _settlements; }

private:
    bool IsOutdated(const SeasonPassSeasonData& season) const;
    void UpgradeTable(SeasonPassSaveData& data) const;
    void Settle(SeasonPassSaveData& data);
    void OpenSeason(SeasonPassSaveData& data);

    const SeasonPassConfig& _nextSeason;
    const SeasonPassConfig& _builtIn;
    int _clearLevel;
    std::int64_t _now;
    SeasonPassReward _payout;
    std::vector<SeasonPassSettlement> _settlements;
};
} // namespace Pourwell::SeasonPass
