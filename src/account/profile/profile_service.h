#pragma once

#include "account/profile/profile_repositories.h"

namespace Pourwell::Profile
{
/// Which avatar and frame the player shows, and which items the player may use.
class ProfileService : public Tracked
{
public:
    /// The repository must outlive the service.
    ProfileService(ProfileCatalog catalog, IProfileRepository& repository, std::function<int()> clearLevel);

    /// After a new selection or a new grant.
    Event<> Changed;

    static bool IsGrantable(ProfileUnlockKind kind);

    const ProfileCatalog& Catalog() const { return _catalog; }
    const ProfileItems& GetItems(ProfileItemKind kind) const { return _catalog.GetItems(kind); }
    const ProfileItemDefinition& Selected(ProfileItemKind kind) const;
    const ProfileItemDefinition& SelectedAvatar() const { return Selected(ProfileItemKind::Avatar); }
    const ProfileItemDefinition& SelectedFrame() const { return Selected(ProfileItemKind::Frame); }
    /// For another player's id: the default of the kind when the catalog has no such item.
    const ProfileItemDefinition& Resolve(std::string_view id, ProfileItemKind kind) const;

    bool IsUnlocked(std::string_view id) const;
    bool IsUnlocked(const ProfileItemDefinition& item) const;

    /// Replaces a stored selection that is not usable by the default.
    void NormalizeSelection();
    /// True if the item is the selection now.
    bool TrySelect(const std::string& id, ProfileItemKind kind);
    bool TrySelectAvatar(const std::string& id) { return TrySelect(id, ProfileItemKind::Avatar); }
    bool TrySelectFrame(const std::string& id) { return TrySelect(id, ProfileItemKind::Frame); }
    /// True if it was granted now. It does not save.
    bool Grant(const std::string& id);

private:
    bool IsUsable(std::string_view id, ProfileItemKind kind) const;

    ProfileCatalog _catalog;
    IProfileRepository& _repository;
    std::function<int()> _clearLevel;
};
} // namespace Pourwell::Profile
