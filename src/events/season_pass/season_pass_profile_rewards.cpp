/*
 * Grants the profile items that are unlocked by the season pass and counts the new ones. Sync
 * first checks for an active premium pass and logs a failure as a warning; Grant makes no such
 * check.
 */
#include "events/season_pass/season_pass_profile_rewards.h"

#include "account/profile/profile_runtime.h"
#include "app/player/player_data.h"
#include "base/log.h"
#include "events/season_pass/season_pass_save_data.h"
#include "server/time/server_time.h"

namespace Pourwell::SeasonPass
{
using namespace Profile;

int SeasonPassProfileRewards::Sync()
{
    int granted = 0;
    Guarded(
        "[Profile] Season pass profile rewards skipped",
        [&] {
            // If Grant throws halfway, the assignment never happens and Sync answers 0, even when
            // some items were already granted.
            if (PlayerData::Feature<SeasonPassSaveData>().HasActivePremium(Server::ServerTime::NowUnix()))
                granted = Grant(ProfileRuntime::Profile());
        },
        LogLevel::Warning);
    return granted;
}

int SeasonPassProfileRewards::Grant(ProfileService& profile)
{
    int granted = 0;
    for (const ProfileItemKind kind : EnumValues<ProfileItemKind>())
    {
        for (const ProfileItemDefinition& item : profile.GetItems(kind))
        {
            if (item.UnlockKind == ProfileUnlockKind::SeasonPass && profile.Grant(item.Id))
                ++granted;
        }
    }
    return granted;
}
} // namespace Pourwell::SeasonPass
