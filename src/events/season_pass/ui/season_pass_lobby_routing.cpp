/*
 * Turns a season pass snapshot and its claim flags into the lobby's choices: whether a notice is
 * due, what the badge reads and whether to poll for keys.
 */
#include "events/season_pass/ui/season_pass_lobby_routing.h"

namespace Pourwell::SeasonPass::SeasonPassLobbyRouting
{
namespace
{
int Unclaimed(const std::vector<bool>& claimed, int level)
{
    int count = 0;
    // Tier 0 counts too, so level 2 covers three tiers. A claim list shorter than that ends the
    // count early, and a negative level gives 0.
    for (int tier = 0; tier <= level && tier < static_cast<int>(claimed.size()); ++tier)
        count += claimed[tier] ? 0 : 1;
    return count;
}
} // namespace

bool IsSeasonEnded(const SeasonPassSnapshot& snapshot)
{
    return !snapshot.SettlementReward.IsEmpty();
}

bool ShouldShowNotice(const SeasonPassSnapshot& snapshot)
{
    return snapshot.IsUnlocked && (IsSeasonEnded(snapshot) || snapshot.NeedsIntroduction);
}

int ClaimableCount(bool isUnlocked, int level, bool isPremium, const std::vector<bool>& freeClaimed,
                   const std::vector<bool>& premiumClaimed)
{
    if (!isUnlocked)
        return 0;
    return Unclaimed(freeClaimed, level) + (isPremium ? Unclaimed(premiumClaimed, level) : 0);
}

std::string BadgeText(int count)
{
    if (count < 1)
        return {};
    return count >= 100 ? "99+" : std::to_string(count);
}

bool ShouldPollKeys(bool isUnlocked, int pendingKeys)
{
    return isUnlocked && pendingKeys > 0;
}
} // namespace Pourwell::SeasonPass::SeasonPassLobbyRouting
