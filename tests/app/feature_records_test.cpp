/*
 * Checks the rules that the saved records of the events keep for themselves, without a running
 * game. Records are parsed from JSON text, repaired by Normalize or changed by one of their own
 * methods, and then compared. The last case checks the built-in season pass table instead of saved
 * data.
 */
#include "app/player/player_data_save.h"
#include "events/arena/arena_save_data.h"
#include "events/coral_garden/coral_garden_save_data.h"
#include "events/ded_ozava/ded_ozava_save_data.h"
#include "events/endless_treasure/endless_treasure_save_data.h"
#include "events/otter_race/otter_race_save_data.h"
#include "events/ruruzuza_zirur/ruruzuza_zirur_save_data.h"
#include "events/season_pass/season_pass_save_data.h"
#include "freecash/free_cash_save_data.h"

#include <gtest/gtest.h>

namespace Pourwell
{
namespace
{
/// Damaged text must come out as the repaired text does.
template <typename Data>
void ExpectRepair(std::string_view damaged, std::string_view repaired)
{
    // Only the damaged side is normalized. A field left out of the repaired text is therefore
    // expected to be back at its default, and a value named there must come out exactly so.
    Data data = FromJsonText<Data>(damaged);
    data.Normalize();
    EXPECT_EQ(ToJsonText(data), ToJsonText(FromJsonText<Data>(repaired)));
}

TEST(FeatureRecords, RepairDamagedValues)
{
    ExpectRepair<CoralGarden::CoralGardenSaveData>(R"({"state":7,"level":-2,"lastPresentedLevel":-1})",
                                                   R"({"lastPresentedLevel":-1})");
    // The stage is held to 2 and the mask to its three lowest bits, so 15 becomes 7. The bots and
    // the presented wins are reset.
    ExpectRepair<OtterRace::OtterRaceSaveData>(
        R"({"stage":7,"bots":[{},{},{}],"claimedStageMask":15,"presentedWins":[1,2,3]})",
        R"({"stage":2,"claimedStageMask":7})");
    ExpectRepair<EndlessTreasure::EndlessTreasureSaveData>(R"({"opened":99,"claimed":70,"ladderKind":5})",
                                                           R"({"opened":44,"claimed":44})");
    // Unlike the single values, the list is filtered: the negative ratio goes and the 2 stays.
    ExpectRepair<DedOzava::DedOzavaSaveData>(
        R"({"round":0,"bot":{"roundJitter":0,"stageProgress":3},"paceRatios":[-1,2]})",
        R"({"bot":{"stageProgress":1},"paceRatios":[2]})");
    // Negative and repeated steps are dropped and the rest is sorted.
    ExpectRepair<RuruzuzaZirur::RuruzuzaZirurSaveData>(R"({"claimedSteps":[3,-1,1,3]})", R"({"claimedSteps":[1,3]})");
    ExpectRepair<Arena::ArenaSaveData>(R"({"state":1,"lastRank":11,"bots":[{}],"pendingItems":[{"item":9,"count":1}]})",
                                       R"({"state":1,"hasJoined":true})");
    // 131 is 128 + 2 + 1, and the bit for 128 is dropped, leaving 3. The claimed mask 6 is 4 + 2,
    // but 4 was not completed, so 2 remains.
    ExpectRepair<FreeCash::FreeCashSaveData>(R"({"attendanceCompletedMask":131,"attendanceClaimedMask":6})",
                                             R"({"attendanceCompletedMask":3,"attendanceClaimedMask":2})");
    // An empty pass or config is removed, while the pending clear that held the config is kept.
    ExpectRepair<SeasonPass::SeasonPassSaveData>(R"({"current":{},"pendingClears":[{"config":{}}]})",
                                                 R"({"pendingClears":[{}]})");
}

TEST(FeatureRecords, ANewRaceCycleCarriesUnclaimedRewards)
{
    // The old cycle's claimable bit 1 joins the already carried bit 4, giving 5. The new cycle
    // starts with nothing claimable of its own, so no reward is offered twice.
    const auto next = OtterRace::OtterRaceSaveData::ForCycle(
        5, FromJsonText<OtterRace::OtterRaceSaveData>(R"({"claimableStageMask":1,"carriedClaimableMask":4})"));
    EXPECT_EQ(next.carriedClaimableMask, 5);
    EXPECT_EQ(next.claimableStageMask, 0);
}

TEST(FeatureRecords, AnEarnGrantIsCreditedOnce)
{
    FreeCash::FreeCashSaveData data;
    EXPECT_TRUE(data.TryAccrueEarnGrant("abc"));
    EXPECT_FALSE(data.TryAccrueEarnGrant("abc"));
    // The ledger holds a derived form of the key, not the text. Changing that form would stop keys
    // in existing saves from matching, and their grants could be credited again.
    EXPECT_EQ(data.creditedEarnGrantKeys, std::vector<std::string>{"ba7816bf8f01cfea"});
    EXPECT_EQ(data.pendingEarnGrants, 1);
}

TEST(FeatureRecords, TheBuiltInPassTableIsValidAndNeeds600Keys)
{
    const auto config = SeasonPass::SeasonPassConfig::Default();
    int keys = 0;
    for (const SeasonPass::SeasonPassTier& tier : config.Tiers)
        keys += tier.RequiredKeys;
    // Retuning single tiers is fine for this check as long as the sum stays the same.
    EXPECT_EQ(keys, 600);
    EXPECT_TRUE(config.Validate().empty());
}
} // namespace
} // namespace Pourwell
