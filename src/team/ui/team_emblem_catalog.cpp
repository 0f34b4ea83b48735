#include "team/ui/team_emblem_catalog.h"

#include <algorithm>

namespace Pourwell::Team
{
const std::vector<std::string>& TeamEmblemCatalog::Ids()
{
    static const std::vector<std::string> ids{"star", "shell", "wave", "heart", "crown", "fish"};
    return ids;
}

std::string TeamEmblemCatalog::DefaultId()
{
    return Ids().front();
}

std::string TeamEmblemCatalog::SpriteKey(const std::optional<std::string>& id)
{
    const bool known = id && std::ranges::find(Ids(), *id) != Ids().end();
    return "team/emblem_" + (known ? *id : DefaultId());
}
} // namespace Pourwell::Team
