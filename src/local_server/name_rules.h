#pragma once

#include <string>
#include <string_view>

// What a player's or a team's name may be. Every script is welcome; what could let a name pass for another is not.
namespace Pourwell::LocalServer::NameRules
{
inline constexpr int MinLength = 2;
inline constexpr int MaxLength = 12;

/// The name as it shows: without the characters that are drawn as nothing.
std::string Visible(std::string_view name);
/// Refuses control and bidirectional formatting characters, a name that is blank or too short once what is invisible
/// has gone, a length outside the limits, and a name that takes a word of the game's staff.
bool IsAllowed(std::string_view name);
/// What two names are compared by, so that one cannot pose as another by case or invisible characters.
std::string Folded(std::string_view name);
} // namespace Pourwell::LocalServer::NameRules
