/*
 * Decides whether a dated pack is on sale and which of its two unasked showings is due, and turns
 * date texts from settings into Unix seconds. A caller gets a status from Until, passes it to
 * Resolve, and hands the result to Mark once the pack has been shown. What has been shown is
 * remembered under the pack's two preference keys.
 */
#include "store/offers/seasonal_pack.h"

#include "base/format.h"
#include "engine/system/preferences.h"
#include "store/offers/offer_support.h"

namespace Pourwell::Store
{
SeasonalPackStatus SeasonalPackStatus::Until(std::int64_t now, std::int64_t endUnix, bool isEligible)
{
    return isEligible && now < endUnix ? SeasonalPackStatus{true, endUnix - now} : SeasonalPackStatus{};
}

SeasonalPackAutoOpen SeasonalPackMarks::Resolve(const SeasonalPackStatus& status, std::int64_t now,
                                                std::int64_t lastDayStartUnix) const
{
    const bool isLastDay = now >= lastDayStartUnix;
    if (!status.IsVisible || AutoOpenMarks::IsShown(isLastDay ? lastDayShownKey : firstShownKey))
        return SeasonalPackAutoOpen::None;
    return isLastDay ? SeasonalPackAutoOpen::LastDay : SeasonalPackAutoOpen::First;
}

void SeasonalPackMarks::Mark(SeasonalPackAutoOpen kind) const
{
    // A last-day showing sets both marks, so a clock that goes back before that day does not bring
    // up the first showing afterwards.
    if (kind != SeasonalPackAutoOpen::None)
        AutoOpenMarks::MarkShown(firstShownKey);
    if (kind == SeasonalPackAutoOpen::LastDay)
        AutoOpenMarks::MarkShown(lastDayShownKey);
}

void SeasonalPackMarks::Reset() const
{
    Preferences::DeleteKey(firstShownKey);
    Preferences::DeleteKey(lastDayShownKey);
}

std::int64_t ParseSettingsDate(std::string_view asset, std::string_view field, const std::string& text)
{
    if (const std::optional<std::int64_t> moment = TryUnix(Json(text)))
        return *moment;
    throw InvalidOperationError(Format("{0} {1} '{2}' is not a UTC date.", asset, field, text));
}
} // namespace Pourwell::Store
