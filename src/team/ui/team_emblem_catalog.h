#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Pourwell::Team
{
/// The badges that a team can wear. A team's data keeps the id; the picture is the sprite "team/emblem_<id>".
namespace TeamEmblemCatalog
{
const std::vector<std::string>& Ids();
std::string DefaultId();
/// The sprite key of an emblem; an unknown or absent id shows the first emblem.
std::string SpriteKey(const std::optional<std::string>& id);
} // namespace TeamEmblemCatalog
} // namespace Pourwell::Team
