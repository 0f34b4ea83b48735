/*
 * Picks a racer's pictures, skin and idle animation. The profile lookup by kind and id fetches the
 * running profile and hands over to the overload that does the search.
 */
#include "events/common/ui/otter_race_looks.h"

#include "account/profile/profile_runtime.h"
#include "account/profile/profile_service.h"
#include "base/format.h"
#include "base/log.h"

namespace Pourwell
{
SpritePtr OtterRaceProfileIcons::Find(const Profile::ProfileService* profile, Profile::ProfileItemKind kind,
                                      std::string_view id)
{
    if (!profile)
        return nullptr;
    const Profile::ProfileItems& items = profile->Catalog().GetItems(kind);
    if (items.empty())
        return nullptr;
    const auto match = std::ranges::find(items, id, &Profile::ProfileItemDefinition::Id);
    const Profile::ProfileItemDefinition& item = match != items.end() ? *match : items.front();
    return Sprites::Find(item.Icon);
}

SpritePtr OtterRaceProfileIcons::Find(Profile::ProfileItemKind kind, std::string_view id)
{
    // Stays null when fetching the profile throws: the error is logged as a warning and the lookup
    // gives no icon.
    const Profile::ProfileService* profile = nullptr;
    Guarded(
        "[OtterRaceProfileIcons] Profile unavailable", [&] { profile = &Profile::ProfileRuntime::Profile(); },
        LogLevel::Warning);
    return Find(profile, kind, id);
}

std::string_view OtterRaceRacerSkins::ForLane(int lane)
{
    if (lane < 0 || lane >= static_cast<int>(Skins.size()))
        return Skins.front();
    return Skins[lane];
}

std::string OtterRaceRacerSkins::IdleAnimationForLane(int lane)
{
    const int count = static_cast<int>(Skins.size());
    // The second modulo keeps negative lanes in range: lane -1 gives (-1 + 5) % 5 = 4, so A_idle5,
    // and lane 7 gives A_idle3.
    const int index = ((lane % count) + count) % count;
    return Format("A_idle{0}", index + 1);
}
} // namespace Pourwell
