#pragma once

#include "base/enum.h"
#include "base/json.h"

#include <map>

namespace Pourwell::Profile
{
POURWELL_ENUM(ProfileItemKind, Avatar, Frame);
POURWELL_ENUM(ProfileUnlockKind, Free, ClearLevel, Granted, SeasonPass);

/// Granted and SeasonPass items are usable once they are in the player's granted list.
constexpr bool IsUnlockedByGrant(ProfileUnlockKind kind)
{
    return kind == ProfileUnlockKind::Granted || kind == ProfileUnlockKind::SeasonPass;
}

/// One avatar or frame.
struct ProfileItemDefinition
{
    std::string Id;
    ProfileItemKind Kind = ProfileItemKind::Avatar;
    ProfileUnlockKind UnlockKind = ProfileUnlockKind::Free;
    int RequiredClearLevel = 0;
    /// A sprite's key.
    std::string Icon;
    bool AndroidOnly = false;
    /// What the otter wears while this avatar is selected; empty for its own.
    std::string LobbyCharacterSkin;
    /// In English; empty for the usual hint.
    std::string LockMessage;
    /// Once its offer has ended; 0 is never.
    int CoinPrice = 0;

    void Fields(JsonFields& fields);
};

using ProfileItems = std::vector<ProfileItemDefinition>;

/// Every avatar and frame, in display order.
class ProfileCatalog
{
public:
    /// Throws ArgumentError for a broken item, a repeated id, or a default that is not a free item of its kind.
    ProfileCatalog(const std::string& defaultAvatarId, const std::string& defaultFrameId, ProfileItems items);

    const ProfileItems& Items() const { return _items; }
    const ProfileItems& GetItems(ProfileItemKind kind) const;
    /// Null for an unknown id.
    const ProfileItemDefinition* TryGet(std::string_view id) const;
    const ProfileItemDefinition& DefaultAvatar() const { return _defaultAvatar; }
    const ProfileItemDefinition& DefaultFrame() const { return _defaultFrame; }

private:
    const ProfileItemDefinition& ResolveDefault(const std::string& id, ProfileItemKind kind, const char* field) const;

    ProfileItems _items;
    ProfileItems _avatars;
    ProfileItems _frames;
    std::map<std::string, std::size_t, std::less<>> _indexById;
    ProfileItemDefinition _defaultAvatar;
    ProfileItemDefinition _defaultFrame;
};

/// The catalog as settings.
struct ProfileCatalogSO
{
    static constexpr const char* ResourcePath = "Settings/ProfileCatalog";
    static constexpr bool IncludeAndroidOnly = true;

    std::string defaultAvatarId;
    std::string defaultFrameId;
    ProfileItems items;

    ProfileCatalog Build(bool includeAndroidOnly = IncludeAndroidOnly) const;

    POURWELL_JSON_FIELDS(defaultAvatarId, defaultFrameId, items)
};
} // namespace Pourwell::Profile
