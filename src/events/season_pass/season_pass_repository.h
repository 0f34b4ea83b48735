#pragma once

#include "events/season_pass/season_pass_save_data.h"

#include <functional>

namespace Pourwell::SeasonPass
{
/// The pass's record in the save.
class PlayerDataSeasonPassRepository
{
public:
    static constexpr int PremiumActivationHearts = 3;

    /// Changes a copy of the record, and gives the reward to pay with it, which may be empty; or nothing, to leave all
    /// as it was.
    using Mutation = std::function<std::optional<SeasonPassReward>(SeasonPassSaveData&)>;

    static SeasonPassSaveData Read();
    /// Stores, pays and saves, all or nothing. Whatever throws on the way is logged and answers false.
    static bool TryCommit(const Mutation& mutation);
    /// For a change that pays nothing.
    static bool TryChange(const std::function<bool(SeasonPassSaveData&)>& change);
    /// Stores the changed record and pays, without saving: for a change inside another's transaction, which restores
    /// both when it fails.
    static void Apply(const SeasonPassSaveData& before, const SeasonPassSaveData& after,
                      const SeasonPassReward& reward);
};
} // namespace Pourwell::SeasonPass
