/*
 * Decides which avatar and frame are shown and which items may be used, by setting a catalog of
 * items against the ids and grants that a repository holds. Reads fall back to the kind's default,
 * so a stored id that the catalog lacks, or that belongs to the other kind, still gives an item to
 * show. Selecting and granting raise Changed only after the repository has been updated.
 */
#include "account/profile/profile_service.h"

namespace Pourwell::Profile
{
ProfileService::ProfileService(ProfileCatalog catalog, IProfileRepository& repository, std::function<int()> clearLevel)
    : _catalog(std::move(catalog)), _repository(repository), _clearLevel(std::move(clearLevel))
{
}

void ProfileService::NormalizeSelection()
{
    for (const ProfileItemKind kind : EnumValues<ProfileItemKind>())
    {
        // The replacement is written without raising Changed.
        if (!IsUsable(_repository.SelectedId(kind), kind))
            _repository.SetSelectedId(kind, Resolve({}, kind).Id);
    }
}

bool ProfileService::IsGrantable(ProfileUnlockKind kind)
{
    return IsUnlockedByGrant(kind);
}

const ProfileItemDefinition& ProfileService::Selected(ProfileItemKind kind) const
{
    return Resolve(_repository.SelectedId(kind), kind);
}

const ProfileItemDefinition& ProfileService::Resolve(std::string_view id, ProfileItemKind kind) const
{
    if (const ProfileItemDefinition* item = _catalog.TryGet(id); item && item->Kind == kind)
        return *item;
    return kind == ProfileItemKind::Avatar ? _catalog.DefaultAvatar() : _catalog.DefaultFrame();
}

bool ProfileService::IsUnlocked(std::string_view id) const
{
    const ProfileItemDefinition* item = _catalog.TryGet(id);
    return item && IsUnlocked(*item);
}

bool ProfileService::IsUnlocked(const ProfileItemDefinition& item) const
{
    // For a grantable item the grant alone decides. Otherwise a required clear level of 10 opens
    // the item at 10, not at 9.
    if (IsGrantable(item.UnlockKind))
        return _repository.IsGranted(item.Id);
    return item.UnlockKind == ProfileUnlockKind::Free || _clearLevel() >= item.RequiredClearLevel;
}

bool ProfileService::IsUsable(std::string_view id, ProfileItemKind kind) const
{
    // The order matters: IsUnlocked is false for an unknown id, so TryGet cannot return null here.
    return IsUnlocked(id) && _catalog.TryGet(id)->Kind == kind;
}

bool ProfileService::TrySelect(const std::string& id, ProfileItemKind kind)
{
    if (!IsUsable(id, kind))
        return false;
    // Choosing the item that is already shown succeeds without a write or an event.
    if (Selected(kind).Id != id)
    {
        _repository.SetSelectedId(kind, id);
        Changed.RaiseGuarded();
    }
    return true;
}

bool ProfileService::Grant(const std::string& id)
{
    const ProfileItemDefinition* item = _catalog.TryGet(id);
    if (!item || !IsGrantable(item->UnlockKind) || !_repository.Grant(id))
        return false;
    Changed.RaiseGuarded();
    return true;
}
} // namespace Pourwell::Profile
