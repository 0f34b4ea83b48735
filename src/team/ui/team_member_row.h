#pragma once

#include "team/team_records.h"
#include "ui/kit/kit.h"

namespace Pourwell::Team
{
/// A member's row in the team popups: the avatar, the crown of a leader or co-leader, the name, the role and the level.
namespace TeamMemberRow
{
inline constexpr float Width = 820.0f;
inline constexpr float Height = 120.0f;
/// How far the name moves right when a crown shows.
inline constexpr float CrownSpace = 56.0f;

/// Builds a member row's pieces into `row`: the recipe of the lists' templates.
void Build(UiRect& row);
/// meAsName shows "Me" in place of the player's own name.
void Fill(UiRect& row, const TeamMember& member, const std::string& myUserId, bool meAsName);
} // namespace TeamMemberRow
} // namespace Pourwell::Team
