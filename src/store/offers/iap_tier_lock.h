#pragma once

#include <optional>
#include <string>

namespace Pourwell::Store
{
/// Pins the price tier that a player was first shown for the rest of an offer's scope (a window, a season), however
/// the server's view of the player changes meanwhile.
class IapTierLock
{
public:
    static constexpr std::string_view StarterFamily = "starter";
    static constexpr std::string_view NoAdsFamily = "noads";
    static constexpr std::string_view SupplyDropFamily = "supply_drop";
    static constexpr std::string_view BlackFridayFamily = "black_friday";
    static constexpr std::string_view SeasonGiftFamily = "season_gift";
    static constexpr std::string_view PrefPrefix = "IapTierLock.";

    struct Lock
    {
        std::string scope;
        int tier = 0;
    };

    /// A provisional tier never becomes a lock.
    static int Resolve(std::string_view family, std::string_view scope, int tier, bool provisional);
    static std::optional<Lock> TryParse(std::string_view raw);
    static void Clear(std::string_view family);
};
} // namespace Pourwell::Store
