#include "app/economy/level_economy.h"

#include "app/economy/gold_wallet.h"
#include "app/economy/heart_system.h"
#include "app/economy/level_economy_save.h"
#include "app/player/player_data.h"
#include "app/save/save_controller.h"
#include "app/stage_progression_policy.h"
#include "base/errors.h"
#include "base/log.h"
#include "base/numbers.h"
#include "engine/system/engine_state.h"
#include "engine/system/preferences.h"

#include <algorithm>

namespace Pourwell
{
namespace
{
LevelEconomySave* Owed()
{
    return SaveController::GetSaveObject<LevelEconomySave>(LevelEconomySave::Name);
}

struct ClaimState
{
    /// What a return to the title has paid of the last clear's gold. Only a claim of this process can still answer.
    int paidBeforeTheClaim = 0;
};

int& PaidBeforeTheClaim()
{
    return EngineState<ClaimState>().paidBeforeTheClaim;
}

/// Pays a clear's gold. A balance that it would take past the limit keeps what it has: the claim and the start that
/// pay it still go on, so that the player is never held on a popup or the loading bar. Says what was paid.
int EarnClearGold(int amount)
{
    try
    {
        GoldWallet::Earn(amount);
        return amount;
    }
    catch (const OverflowError&)
    {
        Log::Error("[LevelEconomy] The clear's {0} gold would pass the gold limit and is not paid.", amount);
        return 0;
    }
}

void OweClearGold()
{
    if (LevelEconomySave* owed = Owed())
        owed->owedClearGold = LevelEconomy::GoldPerClear;
    PaidBeforeTheClaim() = 0;
}

/// Pays what a clear owes, and says how much.
int PayOwed()
{
    LevelEconomySave* owed = PlayerData::IsInitialized() ? Owed() : nullptr;
    if (!owed || owed->owedClearGold <= 0)
        return 0;
    const int paid = EarnClearGold(std::exchange(owed->owedClearGold, 0));
    SaveController::Save(true);
    return paid;
}
} // namespace

bool LevelEconomy::RaiseClearLevel(int levelIndex)
{
    if (!PlayerData::IsInitialized() || PlayerData::ClearLevel() >= levelIndex)
        return false;
    // The stage's recorder saves the new clear level at once: the clear's gold must already be owed in that save.
    OweClearGold();
    PlayerData::SetClearLevel(levelIndex);
    ClearLevelAdvanced.RaiseGuarded(levelIndex);
    return true;
}

void LevelEconomy::OnLevelFinished(int levelIndex, bool cleared, int nextLevel, bool refundHeart, bool persistsProgress)
{
    if (!PlayerData::IsInitialized() || !cleared)
        return;

    // Owed before anything that may save the clear: a save that holds the clear holds its gold too.
    OweClearGold();
    if (persistsProgress)
        RaiseClearLevel(levelIndex);
    if (refundHeart)
        HeartSystem::RefundHeart();
    // Whatever the clear has earned so far is written now, also when no heart was spent: a kill must not lose it.
    SaveController::Save(true);
    if (persistsProgress)
    {
        Preferences::SetInt(StageProgressionPolicy::LevelPrefKey, std::max(1, nextLevel));
        Preferences::Save();
    }
}

int LevelEconomy::GrantClearGold(bool rewarded)
{
    if (!PlayerData::IsInitialized())
        return 0;
    const int earned = rewarded ? GoldPerClearRewarded : GoldPerClear;
    const int paid = EarnClearGold(std::max(0, earned - std::exchange(PaidBeforeTheClaim(), 0)));
    if (LevelEconomySave* owed = Owed())
        owed->owedClearGold = 0;
    // What the claim shows is kept, and the next start pays nothing more.
    SaveController::Save(true);
    return paid;
}

int LevelEconomy::ClearGoldPayable(bool rewarded)
{
    if (!PlayerData::IsInitialized())
        return 0;
    const int earned = rewarded ? GoldPerClearRewarded : GoldPerClear;
    return PlayerData::Gold() <= MaxInt - earned ? earned : 0;
}

void LevelEconomy::PayOwedClearGold()
{
    PayOwed();
}

void LevelEconomy::PayOwedClearGoldOnReturn()
{
    PaidBeforeTheClaim() += PayOwed();
}
} // namespace Pourwell
