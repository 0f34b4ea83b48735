/*
 * Lets a tester edit the running season in the stored pass data. The changes go through Mutate,
 * which refreshes the pass, refuses while it is locked and lets the repository decide on storing
 * by the callback's answer.
 */
#include "events/season_pass/season_pass_dev_actions.h"

#include "base/date_time.h"
#include "base/numbers.h"
#include "events/season_pass/season_pass_repository.h"
#include "events/season_pass/season_pass_rules.h"

namespace Pourwell::SeasonPass
{
namespace
{
constexpr int LastTier = SeasonPassConfig::TierCount - 1;

bool Mutate(const std::function<void(SeasonPassSaveData&)>& change)
{
    // The refresh must come first: the callbacks use data.current without a check and rely on the
    // pass being unlocked. The answer false during a purchase comes after the change has been made
    // to the data, and tells TryChange not to keep it.
    return SeasonPassDevActions::Snapshot().IsUnlocked &&
           PlayerDataSeasonPassRepository::TryChange([&](SeasonPassSaveData& data) {
               change(data);
               return data.pendingPurchaseSeasonId.empty();
           });
}
} // namespace

bool SeasonPassDevActions::AddKeys(int amount)
{
    return amount >= 1 && Mutate([amount](SeasonPassSaveData& data) {
               const int room = SeasonRules::KeyCeiling(*data.current) - data.current->totalKeys;
               // Adds no more than fits under the ceiling: with room for 3, a request for 10 adds
               // 3, and negative room adds none.
               SeasonRules::AddKeys(*data.current, Clamp(room, 0, amount));
           });
}

bool SeasonPassDevActions::FillNextLevel()
{
    const SeasonPassSnapshot pass = Snapshot();
    return pass.Level < LastTier && AddKeys(pass.RequiredKeys - pass.ProgressKeys);
}

bool SeasonPassDevActions::SetLevel(int level)
{
    return Mutate([level](SeasonPassSaveData& data) {
        data.current->totalKeys = SeasonRules::KeysToReach(*data.current, Clamp(level, 0, LastTier));
        data.current->pendingKeys = 0;
        // Total and presented keys are made equal and none stay pending, so the three counts agree
        // after a jump up or down.
        data.current->presentedKeys = data.current->totalKeys;
    });
}

bool SeasonPassDevActions::SetPremium(bool premium)
{
    return Mutate([premium](SeasonPassSaveData& data) {
        data.current->premium = premium;
        // Tier 0 needs no keys, so its premium claim follows the premium flag at once.
        data.current->premiumClaimed.at(0) = premium;
    });
}

bool SeasonPassDevActions::Reset()
{
    return Mutate([](SeasonPassSaveData& data) {
        data.current.reset();
        data.pendingClears.clear();
        data.pendingPurchaseArchive.reset();
        data.settlementReward = {};
    });
}

bool SeasonPassDevActions::EndSeason()
{
    return Mutate([](SeasonPassSaveData& data) {
        SeasonPassSeasonData& season = *data.current;
        const DateTime start = DateTime::FromUnix(season.startUnix).AddMonths(-1);
        season.seasonId = start.ToString("yyyy-MM");
        // The old start becomes the end: a season from May to June turns into one from April to
        // May.
        season.endUnix = std::exchange(season.startUnix, start.Unix());
        for (SeasonPassPendingClear& clear : data.pendingClears)
        {
            // Queued clears move along, stamped with the new start, so that they still belong to
            // this season.
            clear.seasonId = season.seasonId;
            clear.recordedAtUnix = season.startUnix;
        }
    });
}
} // namespace Pourwell::SeasonPass
