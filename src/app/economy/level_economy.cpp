#include "app/economy/level_economy.h"

#include "app/economy/gold_wallet.h"
#include "app/economy/heart_system.h"
#include "app/economy/level_economy_save.h"
#include "app/player/player_data.h"
#include "app/save/save_controller.h"
#include "app/stage_progression_policy.h"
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

void OweClearGold()
{
    if (LevelEconomySave* owed = Owed())
        owed->owedClearGold = LevelEconomy::GoldPerClear;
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
        HeartSystem::AddHeart();
    // Whatever the clear has earned so far is written now, also when no heart was spent: a kill must not lose it.
    SaveController::Save(true);
    if (persistsProgress)
    {
        Preferences::SetInt(StageProgressionPolicy::LevelPrefKey, std::max(1, nextLevel));
        Preferences::Save();
    }
}

void LevelEconomy::GrantClearGold(bool rewarded)
{
    if (!PlayerData::IsInitialized())
        return;
    GoldWallet::Earn(rewarded ? GoldPerClearRewarded : GoldPerClear);
    if (LevelEconomySave* owed = Owed())
        owed->owedClearGold = 0;
    // What the claim shows is kept, and the next start pays nothing more.
    SaveController::Save(true);
}

void LevelEconomy::PayOwedClearGold()
{
    LevelEconomySave* owed = PlayerData::IsInitialized() ? Owed() : nullptr;
    if (!owed || owed->owedClearGold <= 0)
        return;
    GoldWallet::Earn(std::exchange(owed->owedClearGold, 0));
    SaveController::Save(true);
}
} // namespace Pourwell
