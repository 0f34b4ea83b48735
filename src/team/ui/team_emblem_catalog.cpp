/*
 * Turns a team's stored emblem id into a sprite, falling back to the first entry so that the order
 * of Entries matters.
 */
#include "team/ui/team_emblem_catalog.h"

#include "engine/system/resources.h"

#include <algorithm>

namespace Pourwell::Team
{
std::optional<TeamEmblemCatalog> TeamEmblemCatalog::Load()
{
    return Resources::LoadSettings<TeamEmblemCatalog>(ResourcePath);
}

std::vector<std::string> TeamEmblemCatalog::Ids() const
{
    std::vector<std::string> ids;
    for (const Entry& entry : Entries)
        ids.push_back(entry.Id);
    return ids;
}

std::optional<std::string> TeamEmblemCatalog::DefaultId() const
{
    if (Entries.empty())
        return std::nullopt;
    return Entries.front().Id;
}

std::optional<std::string> TeamEmblemCatalog::SpriteKey(const std::optional<std::string>& id) const
{
    // Guards the front() below, which is undefined on an empty vector.
    if (Entries.empty())
        return std::nullopt;
    // An absent id takes the same path as an unknown one: with entries a and b, both "z" and
    // nullopt give a's sprite.
    const auto found = id ? std::ranges::find(Entries, *id, &Entry::Id) : Entries.end();
    return found != Entries.end() ? found->Sprite : Entries.front().Sprite;
}

SpritePtr TeamEmblemCatalog::Get(const std::optional<std::string>& id) const
{
    const std::optional<std::string> key = SpriteKey(id);
    return key ? Sprites::Find(*key) : nullptr;
}
} // namespace Pourwell::Team
