/*
 * Adapts the static player record to the interfaces for the profile's selection, statistics and
 * gold. Nothing is cached here: reads and writes go straight to PlayerData. Spending and saving
 * are separate steps, so that a caller can grant what was paid for in between.
 */
#include "account/profile/profile_repositories.h"

#include "analytics/analytics_events.h"
#include "app/player/player_data.h"
#include "app/save/save_controller.h"
#include "base/log.h"

namespace Pourwell::Profile
{
std::string PlayerDataProfileRepository::CachedName() const
{
    return PlayerData::CachedProfileName();
}

void PlayerDataProfileRepository::SetCachedName(const std::string& name)
{
    PlayerData::SetCachedProfileName(name);
}

std::string PlayerDataProfileRepository::SelectedId(ProfileItemKind kind) const
{
    return kind == ProfileItemKind::Avatar ? PlayerData::SelectedProfileAvatarId()
                                           : PlayerData::SelectedProfileFrameId();
}

void PlayerDataProfileRepository::SetSelectedId(ProfileItemKind kind, const std::string& id)
{
    if (kind == ProfileItemKind::Avatar)
        PlayerData::SetSelectedProfileAvatarId(id);
    else
        PlayerData::SetSelectedProfileFrameId(id);
}

const std::vector<std::string>& PlayerDataProfileRepository::GrantedItemIds() const
{
    return PlayerData::GrantedProfileItemIds();
}

bool PlayerDataProfileRepository::IsGranted(const std::string& id) const
{
    return PlayerData::IsProfileItemGranted(id);
}

bool PlayerDataProfileRepository::Grant(const std::string& id)
{
    return PlayerData::GrantProfileItem(id);
}

PlayerDataProfileStatsRepository::PlayerDataProfileStatsRepository()
{
    // Raised from the record's own event, so a change made elsewhere reaches the listeners too.
    PlayerDataEvent::ProfileStatsValueChange.Add(this, [this] { Changed.Raise(); });
}

ProfileStatsSnapshot PlayerDataProfileStatsRepository::Load() const
{
    // A negative stored value reads as 0. The values follow the order of the snapshot's fields,
    // which are all ints, so a swap would still compile.
    return {std::max(0, PlayerData::FirstTryWins()), std::max(0, PlayerData::CurrentWinStreak()),
            std::max(0, PlayerData::LongestWinStreak()), std::max(0, PlayerData::FirstTryBlockedLevel())};
}

bool PlayerDataProfileStatsRepository::Save(const ProfileStatsSnapshot& snapshot)
{
    return PlayerData::SetProfileStats(snapshot.FirstTryWins, snapshot.CurrentWinStreak, snapshot.LongestWinStreak,
                                       snapshot.FirstTryBlockedLevel);
}

int PlayerDataProfileItemWallet::Gold() const
{
    return PlayerData::IsInitialized() ? PlayerData::Gold() : 0;
}

bool PlayerDataProfileItemWallet::TrySpend(int amount, ProfileItemKind kind)
{
    // An amount below 1 is refused, as a negative one would add gold.
    if (amount < 1 || Gold() < amount)
        return false;
    // Fixed before the record changes, since the report needs the balance after the purchase: 500
    // less 200 gives 300.
    const int left = Gold() - amount;
    // A listener's exception must not escape: the caller would skip the grant though the gold is
    // gone.
    Guarded("[Profile] A gold listener failed", [&] { PlayerData::SetGold(left); });
    Guarded("[Profile] The spend report failed", [&] {
        using Analytics::GoldSink;
        const GoldSink sink = kind == ProfileItemKind::Frame ? GoldSink::ProfileFrame : GoldSink::ProfileAvatar;
        Analytics::AnalyticsEvents::GoldSpent(std::max(1, PlayerData::ClearLevel()), sink, amount, left);
    });
    return true;
}

void PlayerDataProfileItemWallet::SaveNow()
{
    SaveController::SaveDurably();
}
} // namespace Pourwell::Profile
