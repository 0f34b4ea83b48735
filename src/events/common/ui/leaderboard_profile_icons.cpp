/*
 * Finds a profile item's icon by a linear search over the items of its kind.
 */
#include "events/common/ui/leaderboard_profile_icons.h"

#include <algorithm>

namespace Pourwell::Leaderboard
{
SpritePtr LeaderboardProfileIcons::Find(const Profile::ProfileService* profile, Profile::ProfileItemKind kind,
                                        std::string_view id)
{
    if (!profile)
        return nullptr;
    const auto& items = profile->GetItems(kind);
    // Must come before the fallback below, since front() on an empty list is undefined.
    if (items.empty())
        return nullptr;
    const auto found = std::ranges::find_if(items, [id](const auto& item) { return item.Id == id; });
    return Sprites::Find(found != items.end() ? found->Icon : items.front().Icon);
}
} // namespace Pourwell::Leaderboard
