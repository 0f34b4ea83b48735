#pragma once

#include "engine/system/engine_state.h"
#include "engine/system/resources.h"
#include "events/common/zone_calendar.h"
#include "store/iap_product_id.h"

#include <algorithm>

namespace Pourwell::Store
{
// What the limited offers have in common.

/// An offer's settings, kept once loaded. Null while the asset is missing, and then the next call tries again.
template <typename Asset>
const Asset* OfferSettings(std::string_view path)
{
    std::optional<Asset>& asset = EngineState<std::optional<Asset>>();
    if (!asset)
        asset = Resources::LoadSettings<Asset>(path);
    return asset ? &*asset : nullptr;
}

/// The first entry of that tier, or null.
template <typename Tier>
const Tier* FindTier(const std::vector<Tier>& tiers, int tier)
{
    const auto found = std::ranges::find(tiers, tier, &Tier::Tier);
    return found == tiers.end() ? nullptr : &*found;
}

/// The first entry of the highest tier from 1 up to that one, or null.
template <typename Tier>
const Tier* FindTierAtOrBelow(const std::vector<Tier>& tiers, int tier)
{
    const Tier* best = nullptr;
    for (const Tier& entry : tiers)
    {
        if (entry.Tier <= tier && entry.Tier > (best ? best->Tier : 0))
            best = &entry;
    }
    return best;
}

/// Where the product stands in the list, counted from 1; 0 when it is not there.
template <typename Products>
int PlaceIn(const Products& products, IAPProductID id)
{
    const auto found = std::ranges::find(products, id);
    return found == products.end() ? 0 : static_cast<int>(found - products.begin()) + 1;
}

/// Whether the platform has a price for the product.
bool IsPriced(IAPProductID id);
/// By its exact name or its number.
std::optional<IAPProductID> ParseProductId(std::string_view text);
/// A remote date: UTC unless it has an offset.
std::optional<std::int64_t> TryUnix(const Json& token);

/// So many days of each week, from midnight to midnight in a time zone.
class WeeklyWindow
{
public:
    /// Throws ArgumentError for a blank or unknown zone, and RangeError unless the window lasts 1 to 7 days.
    WeeklyWindow(std::string_view timeZoneId, DayOfWeek startDay, int windowDays);

    bool IsActive(std::int64_t nowUnix) const { return nowUnix < GetWindowEnd(GetWindowStart(nowUnix)); }
    /// Of the open window, or else of the most recent one.
    std::int64_t GetWindowStart(std::int64_t nowUnix) const;
    std::int64_t GetWindowEnd(std::int64_t windowStart) const;
    std::int64_t GetRemainingSeconds(std::int64_t nowUnix) const;

protected:
    int Days() const { return _windowDays; }
    std::string DateOf(std::int64_t windowStart) const;

private:
    ZoneCalendar _calendar;
    DayOfWeek _startDay;
    int _windowDays;
};

struct WeeklyOfferStatus
{
    bool IsVisible = false;
    /// Of the open window, or else of the most recent one.
    std::int64_t WindowStart = 0;
    /// 0 while hidden.
    std::int64_t RemainingSeconds = 0;

    bool ShouldAutoOpen(std::int64_t lastAutoOpenWindow) const
    {
        return IsVisible && lastAutoOpenWindow != WindowStart;
    }
};

/// Which automatic popups this device has shown. Each mark is flushed at once.
namespace AutoOpenMarks
{
bool IsShown(std::string_view key);
void MarkShown(std::string_view key);
std::optional<std::int64_t> Window(std::string_view key);
void MarkWindow(std::string_view key, std::int64_t windowStart);
} // namespace AutoOpenMarks

/// What the game server thinks of the player's spending.
struct OfferAudience
{
    int iapTier = 0;
    bool iapTierProvisional = true;
    int noAdsTier = 0;
    std::string ladder;
    int abBucket = -1;

    static OfferAudience Current();
};
} // namespace Pourwell::Store
