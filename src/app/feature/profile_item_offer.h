#pragma once

#include <functional>
#include <string>

namespace Pourwell::Profile
{
struct ProfileItemDefinition;
}

namespace Pourwell
{
/// A feature's offer that unlocks some of the profile items, such as the rewards of a season.
struct ProfileItemOffer
{
    /// Whether the item is one of those that the offer unlocks.
    std::function<bool(const Profile::ProfileItemDefinition& item)> unlocks;
    /// The key of the hint on such an item while it is locked, when the item has no hint of its own.
    std::string lockMessageKey;
    std::function<bool()> isOnSale;
    /// Answers whether it opened.
    std::function<bool()> open;
};
} // namespace Pourwell
