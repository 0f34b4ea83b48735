/*
 * Supplies what the limited offers share: product lookups, the weekly window arithmetic, the saved
 * popup marks and a snapshot of the player's segments. A weekly window first finds the start of
 * the current cycle, then derives its end and remaining time from that start.
 */
#include "store/offers/offer_support.h"

#include "base/strings.h"
#include "engine/system/preferences.h"
#include "platform/segments/game_segments.h"
#include "platform/segments/player_server_props.h"
#include "store/store_runtime.h"

namespace Pourwell::Store
{
namespace
{
// Called from the constructor's initializer list, so a blank id is rejected before the calendar is
// built with it.
std::string_view RequireZoneId(std::string_view timeZoneId)
{
    if (IsBlank(timeZoneId))
        throw ArgumentError("Time zone id is required.");
    return timeZoneId;
}
} // namespace

bool IsPriced(IAPProductID id)
{
    // An empty price text is taken to mean that the platform does not have the product.
    return !StoreRuntime::Iap().GetPrice(id).empty();
}

std::optional<IAPProductID> ParseProductId(std::string_view text)
{
    // The number must belong to a declared product, since a cast alone would accept any integer.
    // Other text is tried as a name.
    if (const std::optional<int> number = ParseInt(text); number && IsDefined(static_cast<IAPProductID>(*number)))
        return static_cast<IAPProductID>(*number);
    return ParseEnum<IAPProductID>(text);
}

std::optional<std::int64_t> TryUnix(const Json& token)
{
    const std::optional<DateTime> date = DateTime::ParseIso(Trim(token.StringOr()));
    return date ? std::optional(date->Unix()) : std::nullopt;
}

WeeklyWindow::WeeklyWindow(std::string_view timeZoneId, DayOfWeek startDay, int windowDays)
    : _calendar(RequireZoneId(timeZoneId)), _startDay(startDay), _windowDays(windowDays)
{
    // Checked after the calendar is built, so when both arguments are bad the zone's error comes
    // first.
    if (windowDays < 1 || windowDays > DaysPerWeek)
        throw RangeError("Window must be 1-7 days.");
}

std::int64_t WeeklyWindow::GetWindowStart(std::int64_t nowUnix) const
{
    return _calendar.CycleStart(nowUnix, {_startDay});
}

std::int64_t WeeklyWindow::GetWindowEnd(std::int64_t windowStart) const
{
    // Counted in calendar days of the zone, not in steps of 86400 seconds, so a clock change
    // inside the window does not move the end off midnight.
    return _calendar.DayStart(windowStart, _windowDays);
}

std::int64_t WeeklyWindow::GetRemainingSeconds(std::int64_t nowUnix) const
{
    // Between windows the start is still that of the last one, so the difference is negative. For
    // three days from Friday, the end is Monday's midnight, and on Tuesday this gives 0.
    return std::max<std::int64_t>(0, GetWindowEnd(GetWindowStart(nowUnix)) - nowUnix);
}

std::string WeeklyWindow::DateOf(std::int64_t windowStart) const
{
    // The date is local to the zone and may differ from the UTC date at the same moment.
    return _calendar.ToLocal(windowStart).ToString("yyyy-MM-dd");
}

bool AutoOpenMarks::IsShown(std::string_view key)
{
    return Preferences::GetInt(key) != 0;
}

void AutoOpenMarks::MarkShown(std::string_view key)
{
    Preferences::SetInt(key, 1);
    Preferences::Save();
}

std::optional<std::int64_t> AutoOpenMarks::Window(std::string_view key)
{
    // Empty when nothing readable was saved, which callers must tell apart from a real window
    // start.
    return ParseLong(Preferences::GetString(key));
}

void AutoOpenMarks::MarkWindow(std::string_view key, std::int64_t windowStart)
{
    Preferences::SetString(key, std::to_string(windowStart));
    Preferences::Save();
}

OfferAudience OfferAudience::Current()
{
    using Platform::GameSegments;
    // Designated initializers have to follow the order in which the struct declares its fields.
    return {.iapTier = GameSegments::IapTier(),
            .iapTierProvisional = GameSegments::IapTierProvisional(),
            .noAdsTier = GameSegments::NoAdsTier(),
            .ladder = GameSegments::LadderSegment(),
            .abBucket = Platform::PlayerServerProps::AbBucket()};
}
} // namespace Pourwell::Store
