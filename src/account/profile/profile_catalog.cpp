/*
 * Checks the configured avatars and frames once, when a catalog is built, and then answers lookups
 * by id or by kind. Platform filtering comes first, so the checks see just the items that remain.
 * Items are validated and indexed before the two defaults are resolved, because that step looks
 * them up through the index. A broken rule throws ArgumentError, and no catalog results.
 */
#include "account/profile/profile_catalog.h"

#include "base/format.h"
#include "base/strings.h"

namespace Pourwell::Profile
{
namespace
{
template <typename... Args>
void Require(bool holds, std::string_view format, const Args&... args)
{
    if (!holds)
        throw ArgumentError(Format(format, args...));
}

template <typename Enum>
bool IsMember(Enum value)
{
    // A value cast from a number may match no enumerator, so it is looked up among the declared
    // ones.
    return std::ranges::count(EnumValues<Enum>(), value) > 0;
}

void Validate(const ProfileItemDefinition& item)
{
    Require(!IsBlank(item.Id), "Profile item ID is blank: '{0}'.", item.Id);
    Require(IsMember(item.Kind), "Profile item {0} has an invalid kind: {1}.", item.Id, static_cast<int>(item.Kind));
    Require(IsMember(item.UnlockKind), "Profile item {0} has an invalid unlock kind: {1}.", item.Id,
            static_cast<int>(item.UnlockKind));
    // A ClearLevel item with level 0 and a Free item with level 5 both fail, as the level has
    // meaning for ClearLevel alone.
    const bool needsLevel = item.UnlockKind == ProfileUnlockKind::ClearLevel;
    Require(needsLevel ? item.RequiredClearLevel > 0 : item.RequiredClearLevel == 0,
            "Profile item {0} has an invalid clear-level contract.", item.Id);
}
} // namespace

void ProfileItemDefinition::Fields(JsonFields& fields)
{
    fields("id", Id);
    fields("kind", Kind);
    fields("unlockKind", UnlockKind);
    fields("requiredClearLevel", RequiredClearLevel);
    fields("icon", Icon);
    fields("androidOnly", AndroidOnly);
    fields("lobbyCharacterSkin", LobbyCharacterSkin);
    fields("lockMessage", LockMessage);
    fields("coinPrice", CoinPrice);
}

ProfileCatalog::ProfileCatalog(const std::string& defaultAvatarId, const std::string& defaultFrameId,
                               ProfileItems items)
    : _items(std::move(items))
{
    Require(!_items.empty(), "Profile catalog items cannot be empty.");
    for (const ProfileItemDefinition& item : _items)
    {
        Validate(item);
        // The size is read before the insertion, so the first item gets 0 and each entry equals
        // the item's position in _items. A repeated id makes the insertion return false.
        Require(_indexById.emplace(item.Id, _indexById.size()).second, "Duplicate profile item ID: {0}.", item.Id);
        (item.Kind == ProfileItemKind::Avatar ? _avatars : _frames).push_back(item);
    }
    _defaultAvatar = ResolveDefault(defaultAvatarId, ProfileItemKind::Avatar, "defaultAvatarId");
    _defaultFrame = ResolveDefault(defaultFrameId, ProfileItemKind::Frame, "defaultFrameId");
}

const ProfileItemDefinition& ProfileCatalog::ResolveDefault(const std::string& id, ProfileItemKind kind,
                                                            const char* field) const
{
    Require(!IsBlank(id), "{0} cannot be blank.", field);
    const ProfileItemDefinition* item = TryGet(id);
    Require(item != nullptr, "{0} references missing profile item ID: {1}.", field, id);
    Require(item->Kind == kind, "{0} must reference a {1} item: {2}.", field, kind, id);
    Require(item->UnlockKind == ProfileUnlockKind::Free, "{0} must reference a free item: {1}.", field, id);
    return *item;
}

const ProfileItems& ProfileCatalog::GetItems(ProfileItemKind kind) const
{
    Require(IsMember(kind), "Invalid profile item kind: {0}.", static_cast<int>(kind));
    return kind == ProfileItemKind::Avatar ? _avatars : _frames;
}

const ProfileItemDefinition* ProfileCatalog::TryGet(std::string_view id) const
{
    // The index holds positions rather than pointers, so it still fits after a catalog is copied
    // or moved. The returned pointer is into this catalog's own list.
    const auto found = _indexById.find(id);
    return found == _indexById.end() ? nullptr : &_items[found->second];
}

ProfileCatalog ProfileCatalogSO::Build(bool includeAndroidOnly) const
{
    // A copy, so the settings keep their full list. A default that is dropped here makes the
    // constructor throw.
    ProfileItems included = items;
    if (!includeAndroidOnly)
        std::erase_if(included, [](const ProfileItemDefinition& item) { return item.AndroidOnly; });
    return {defaultAvatarId, defaultFrameId, std::move(included)};
}
} // namespace Pourwell::Profile
