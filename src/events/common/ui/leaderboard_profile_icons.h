#pragma once

#include "account/profile/profile_service.h"
#include "engine/render/sprite.h"

#include <string_view>

namespace Pourwell::Leaderboard
{
namespace LeaderboardProfileIcons
{
/// Shared by the leaderboards, the clear ranking and the arena's league.
/// The icon of the catalog's item of that id, or of its first item of the kind when none has it. None without a
/// profile or without items of the kind.
SpritePtr Find(const Profile::ProfileService* profile, Profile::ProfileItemKind kind, std::string_view id);
} // namespace LeaderboardProfileIcons
} // namespace Pourwell::Leaderboard
