#pragma once

#include <string>
#include <string_view>

namespace Pourwell::Team
{
/// For a player's text that a translation places inside <noparse>: the text can no longer end that tag early, so it
/// shows as it was written.
std::string InsideNoParse(std::string_view text);
} // namespace Pourwell::Team
