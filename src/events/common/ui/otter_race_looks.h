#pragma once

#include "account/profile/profile_catalog.h"
#include "engine/render/sprite.h"

#include <array>
#include <string>
#include <string_view>

namespace Pourwell::Profile
{
class ProfileService;
}

namespace Pourwell
{
/// The pictures of a racer's avatar and frame.
class OtterRaceProfileIcons
{
public:
    /// The icon of the item of that id; of the first item of the kind when none has it; none without a profile or
    /// without items.
    static SpritePtr Find(const Profile::ProfileService* profile, Profile::ProfileItemKind kind, std::string_view id);
    /// The same for the profile of the running game.
    static SpritePtr Find(Profile::ProfileItemKind kind, std::string_view id);
};

/// The otter that runs in each lane.
class OtterRaceRacerSkins
{
public:
    static constexpr std::array<std::string_view, 5> Skins = {"Caramel", "Cocoa", "Beige", "Blue", "Pink"};

    /// The first skin for a lane outside the five.
    static std::string_view ForLane(int lane);
    /// The lanes take the idle animations 1 to 5 in turn.
    static std::string IdleAnimationForLane(int lane);
};
} // namespace Pourwell
