#pragma once

#include "base/json.h"

namespace Pourwell
{
POURWELL_ENUM(AssetKind, Template, Sprite, AudioClip);

/// Where each asset that is asked for by key lies.
struct ResourceCatalog
{
    static constexpr const char* ResourcePath = "Initialization/ResourceCatalog";

    struct Entry
    {
        std::string Path;
        /// One key for a single asset; for a sheet, the names of the sprites to take from it.
        std::vector<std::string> Names;
        bool Multiple = false;

        bool IsValid() const { return !Path.empty() && !Names.empty(); }

        POURWELL_JSON_FIELDS(Path, Names, Multiple)
    };

    std::vector<Entry> Prefabs;
    std::vector<Entry> Sprites;
    std::vector<Entry> AudioClips;

    const std::vector<Entry>& GetGroup(AssetKind kind) const
    {
        if (kind == AssetKind::Template)
            return Prefabs;
        return kind == AssetKind::Sprite ? Sprites : AudioClips;
    }

    POURWELL_JSON_FIELDS(Prefabs, Sprites, AudioClips)
};
} // namespace Pourwell
