#pragma once

#include "base/json.h"
#include "engine/render/sprite.h"

#include <optional>
#include <string>
#include <vector>

namespace Pourwell::Team
{
/// The badges that a team can wear, from the settings: a team's data keeps the id, the entry gives its picture.
class TeamEmblemCatalog
{
public:
    static constexpr std::string_view ResourcePath = "ScriptableObjects/TeamEmblemCatalog";

    struct Entry
    {
        std::string Id;
        /// A sprite's key.
        std::string Sprite;

        POURWELL_JSON_FIELDS(Id, Sprite)
    };

    /// None when the settings are missing. Callers load it for each use.
    static std::optional<TeamEmblemCatalog> Load();

    std::vector<std::string> Ids() const;
    /// The first entry's; none for an empty catalog.
    std::optional<std::string> DefaultId() const;
    /// The sprite key of an emblem; an unknown or absent id shows the first emblem, and an empty catalog none.
    std::optional<std::string> SpriteKey(const std::optional<std::string>& id) const;
    SpritePtr Get(const std::optional<std::string>& id) const;
    void SetEntriesForTests(std::vector<Entry> entries) { Entries = std::move(entries); }

    std::vector<Entry> Entries;

    POURWELL_JSON_FIELDS(Entries)
};
} // namespace Pourwell::Team
