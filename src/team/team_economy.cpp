/*
 * Connects the team code to the player's data, wallet, hearts and save. The class holds no copy of
 * any value, so each read asks the owning system again and sees changes made elsewhere. Spending
 * gold is the one method with logic of its own.
 */
#include "team/team_economy.h"

#include "analytics/analytics_events.h"
#include "app/economy/gold_wallet.h"
#include "app/economy/heart_system.h"
#include "app/player/player_data.h"
#include "app/save/save_controller.h"
#include "base/date_time.h"
#include "server/time/server_time.h"

namespace Pourwell::Team
{
int PlayerDataTeamEconomy::ClearLevel() const
{
    return PlayerData::ClearLevel();
}

int PlayerDataTeamEconomy::Gold() const
{
    return PlayerData::Gold();
}

int PlayerDataTeamEconomy::Heart() const
{
    return PlayerData::Heart();
}

int PlayerDataTeamEconomy::MaxHeart() const
{
    return PlayerData::MaxHeart();
}

bool PlayerDataTeamEconomy::IsUnlimited() const
{
    return HeartSystem::IsUnlimited();
}

int PlayerDataTeamEconomy::TeamHeartBankCount() const
{
    return PlayerData::TeamHeartBankCount();
}

void PlayerDataTeamEconomy::SetTeamHeartBankCount(int count)
{
    PlayerData::SetTeamHeartBankCount(count);
}

std::int64_t PlayerDataTeamEconomy::NowMs() const
{
    // Built from a clock in whole seconds, so two calls within the same second can return the same
    // time.
    return Server::ServerTime::NowUnix() * MillisecondsPerSecond;
}

void PlayerDataTeamEconomy::EarnGold(int amount)
{
    GoldWallet::Earn(amount);
}

bool PlayerDataTeamEconomy::TrySpendGold(int amount, Analytics::GoldSink sink)
{
    // A refusal changes nothing and sends no event.
    if (!PlayerData::IsInitialized() || Gold() < amount)
        return false;
    PlayerData::SetGold(Gold() - amount);
    // Runs after SetGold, so the event carries the gold that is left: 250 less a cost of 200
    // reports 50. A cost of 0 succeeds without an event.
    if (amount > 0)
        Analytics::AnalyticsEvents::GoldSpent(ClearLevel(), sink, amount, Gold());
    return true;
}

void PlayerDataTeamEconomy::AddHeart()
{
    HeartSystem::AddHeart();
}

void PlayerDataTeamEconomy::RequestSave()
{
    SaveController::MarkAsSaveIsRequired();
}

void PlayerDataTeamEconomy::SaveNow()
{
    SaveController::SaveDurably();
}
} // namespace Pourwell::Team
