/*
 * Keeps the stored record and the reward that a change earns in step. TryCommit lets a mutation
 * work on a copy under the save gate; when it yields a reward, Apply stores the copy, grants the
 * reward and adds hearts for a newly premium season. TryChange takes the same path with an empty
 * reward.
 */
#include "events/season_pass/season_pass_repository.h"

#include "app/player/player_data.h"
#include "app/save/save_controller.h"
#include "base/log.h"
#include "events/common/save_transaction.h"
#include "events/common/wallet.h"

namespace Pourwell::SeasonPass
{
namespace
{
constexpr std::string_view FailureText = "[SeasonPass] Durable transaction failed";

bool BecomesPremium(const SeasonPassSaveData& before, const SeasonPassSaveData& after)
{
    if (!after.current || !after.current->premium)
        return false;
    // Another season id counts as a new activation, even when the season before it was premium
    // too.
    return !before.current || before.current->seasonId != after.current->seasonId || !before.current->premium;
}

void AddPremiumHearts()
{
    const int cap = PlayerData::MaxHeart();
    // Without this exit, the min below would lower a count that is above the cap. With a cap of 8,
    // 6 hearts become 8, not 9.
    if (PlayerData::Heart() >= cap)
        return;
    PlayerData::SetHeart(std::min(cap, PlayerData::Heart() + PlayerDataSeasonPassRepository::PremiumActivationHearts));
    if (PlayerData::Heart() == cap)
        PlayerData::SetLastHeartUsedTime(0);
}
} // namespace

SeasonPassSaveData PlayerDataSeasonPassRepository::Read()
{
    SeasonPassSaveData copy = PlayerData::Feature<SeasonPass::SeasonPassSaveData>();
    copy.Normalize();
    return copy;
}

bool PlayerDataSeasonPassRepository::TryCommit(const Mutation& mutation)
{
    return SaveController::ExecuteWithSaveGate([&] {
        const SeasonPassSaveData before = Read();
        SeasonPassSaveData working = before;
        std::optional<SeasonPassReward> reward;
        // A mutation that throws or gives nothing ends here, before anything is stored; an empty
        // reward still commits.
        if (!Guarded(FailureText, [&] { reward = mutation(working); }) || !reward)
            return false;
        const auto apply = [&] { Apply(before, working, *reward); };
        // The undo puts back the normalised copy that was read at the start.
        return SaveTransaction::TryCommit(FailureText, apply,
                                          [&] { PlayerData::SetFeature<SeasonPass::SeasonPassSaveData>(before); });
    });
}

void PlayerDataSeasonPassRepository::Apply(const SeasonPassSaveData& before, const SeasonPassSaveData& after,
                                           const SeasonPassReward& reward)
{
    PlayerData::SetFeature<SeasonPass::SeasonPassSaveData>(after);
    RewardSink::Grant(reward.ToReward());
    if (BecomesPremium(before, after))
        AddPremiumHearts();
}

bool PlayerDataSeasonPassRepository::TryChange(const std::function<bool(SeasonPassSaveData&)>& change)
{
    return TryCommit(
        [&](SeasonPassSaveData& data) { return change(data) ? std::optional(SeasonPassReward{}) : std::nullopt; });
}
} // namespace Pourwell::SeasonPass
