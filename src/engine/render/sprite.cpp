/*
 * Finds sprites by key in one library held in the engine's state. Looking up a key first opens its
 * folder, which reads the folder's index, packs all its pictures into an atlas and adds them to a
 * sorted map. Sprites made in code go into the same map, so both kinds are found alike. The rest
 * works out a sprite's world bounds, texture coordinates and single texels from its region, size
 * and pivot.
 */
#include "engine/render/sprite.h"

#include "engine/render/atlas.h"
#include "engine/system/engine_state.h"
#include "engine/system/failed_lookups.h"
#include "engine/system/resources.h"

#include <map>
#include <set>

namespace Pourwell
{
namespace
{
/// The sprites by key. Each folder of drawings is one atlas, packed when one of its sprites is first asked for.
class SpriteLibrary
{
public:
    SpritePtr Find(std::string_view key)
    {
        // The folder is all before the last slash: "ui/coin" opens "ui". A key without a slash is
        // only looked up in the map.
        const std::size_t slash = key.rfind('/');
        if (slash != std::string_view::npos)
            OpenFolder(key.substr(0, slash));
        const auto found = _sprites.find(key);
        return found != _sprites.end() ? found->second : nullptr;
    }

    std::vector<SpritePtr> FindAll(std::string_view prefix)
    {
        // Called only to open the folder; its result is not needed.
        Find(prefix);
        std::vector<SpritePtr> sprites;
        // Keys that share a prefix stand together in the sorted map, so the walk starts at the
        // first and stops at the first that differs.
        for (auto entry = _sprites.lower_bound(prefix); entry != _sprites.end(); ++entry)
        {
            if (!entry->first.starts_with(prefix))
                break;
            // A further slash means a deeper folder: "board/" leaves out "board/sub/x".
            if (entry->first.find('/', prefix.size()) == std::string::npos)
                sprites.push_back(entry->second);
        }
        return sprites;
    }

    void Add(std::string_view key, SpritePtr sprite) { _sprites[std::string(key)] = std::move(sprite); }

    void KeepFullDetail(std::string_view prefix) { _fullDetailPrefixes.emplace_back(prefix); }

private:
    void OpenFolder(std::string_view folder)
    {
        if (_openFolders.contains(folder))
            return;
        // Marked before reading, so a folder without an index is tried only once.
        _openFolders.emplace(folder);
        const std::optional<std::string> index = Resources::TryReadText("art/" + std::string(folder) + "/index.json");
        if (!index)
            return;
        const auto pictures = FromJsonText<std::vector<BakedPicture>>(*index);
        // The added slash lets the prefix "board/" match the folders "board" and "board/sub", but
        // not "boards".
        const bool keepFullDetail = std::ranges::any_of(_fullDetailPrefixes, [&](const std::string& prefix) {
            return (std::string(folder) + "/").starts_with(prefix);
        });
        const std::vector<SpritePtr> sprites = PackAtlas(pictures, keepFullDetail);
        // Relies on the atlas giving its sprites in the order of the pictures.
        for (std::size_t position = 0; position < pictures.size(); ++position)
            Add(pictures[position].key, sprites[position]);
    }

    std::set<std::string, std::less<>> _openFolders;
    std::vector<std::string> _fullDetailPrefixes;
    std::map<std::string, SpritePtr, std::less<>> _sprites;
};
} // namespace

Rect Sprite::Bounds() const
{
    // A size of 2 by 1 units with pivot (0.5, 0) spans (-1, 0) to (1, 1).
    return Rect::FromMinMax(-pivot * WorldSize(), (Vec2{1.0f, 1.0f} - pivot) * WorldSize());
}

Rect Sprite::Uv() const
{
    const Vec2 texels = Vec2Int{texture->Width(), texture->Height()}.ToVec2();
    return Rect::FromMinMax(region.Min() / texels, region.Max() / texels);
}

Color32 Sprite::Sample(Vec2 point) const
{
    // Point 1 would land one texel past the region: at a width of 64, x = 64 is held to 63.
    const Vec2 inside = Min(Max(point * region.Size(), {}), region.Size() - Vec2{1.0f, 1.0f});
    return texture->Pixels().At(FloorToInt(region.x + inside.x), FloorToInt(region.y + inside.y));
}

SpritePtr Sprites::Find(std::string_view key)
{
    SpritePtr sprite = TryFind(key);
    if (!sprite)
        FailedLookups::Record("sprite", key);
    return sprite;
}

SpritePtr Sprites::TryFind(std::string_view key)
{
    return EngineState<SpriteLibrary>().Find(key);
}

std::vector<SpritePtr> Sprites::FindAll(std::string_view prefix)
{
    return EngineState<SpriteLibrary>().FindAll(prefix);
}

SpritePtr Sprites::Create(TexturePtr texture, SpriteOptions options)
{
    if (!texture)
        throw ArgumentError("A sprite needs a texture.");
    // Read before the texture is moved into the sprite.
    const Vec2 size = Vec2Int{texture->Width(), texture->Height()}.ToVec2();
    return std::make_shared<const Sprite>(Sprite{std::move(options.name), std::move(texture),
                                                 Rect::FromMinMax({}, size), size, options.pivot, options.pixelsPerUnit,
                                                 options.border});
}

SpritePtr Sprites::Generated(std::string_view key, const std::function<SpritePtr()>& make)
{
    // Looking first opens the key's folder, so a drawing there wins over make, and opening it
    // later cannot overwrite the made sprite. If make returns null, the next call runs it again.
    SpritePtr sprite = TryFind(key);
    if (!sprite)
    {
        sprite = make();
        EngineState<SpriteLibrary>().Add(key, sprite);
    }
    return sprite;
}

void Sprites::KeepFullDetail(std::string_view prefix)
{
    EngineState<SpriteLibrary>().KeepFullDetail(prefix);
}

SpritePtr Sprites::White()
{
    static const SpritePtr white = Create(Texture::White(), {.pixelsPerUnit = 1.0f, .name = "White"});
    return white;
}
} // namespace Pourwell
