#pragma once

#include "events/season_pass/season_pass_service.h"

#include <string>
#include <vector>

namespace Pourwell::SeasonPass
{
/// What the lobby shows of the pass and opens by itself. Pure.
namespace SeasonPassLobbyRouting
{
bool IsSeasonEnded(const SeasonPassSnapshot& snapshot);
/// A new season to introduce, or an ended one whose settlement is to be shown.
bool ShouldShowNotice(const SeasonPassSnapshot& snapshot);
/// The rewards of the tiers reached that wait to be claimed.
int ClaimableCount(bool isUnlocked, int level, bool isPremium, const std::vector<bool>& freeClaimed,
                   const std::vector<bool>& premiumClaimed);
/// Empty below 1, "99+" from 100.
std::string BadgeText(int count);
bool ShouldPollKeys(bool isUnlocked, int pendingKeys);
} // namespace SeasonPassLobbyRouting
} // namespace Pourwell::SeasonPass
