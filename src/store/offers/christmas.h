/*
 * Declares the Christmas settings, the period and pack rules, and the runtime that applies them to
 * the current player. ChristmasEvent takes every input as an argument and reads no clock or player
 * data; ChristmasRuntime collects those inputs and calls it. For the popup, a status from
 * GetPackStatus goes to ResolveAutoOpen, and the kind that returns is what MarkAutoOpened records.
 */
#pragma once

#include "app/backdrop_decor.h"
#include "store/offers/offer_support.h"
#include "store/offers/seasonal_pack.h"

namespace Pourwell::Store
{
/// The period of the game's Christmas look, and the pack that may be sold during it.
struct ChristmasConfigSO
{
    IAPProductID productId = IAPProductID::ktl_christmas_pack_2026;
    // Off by default, so the look can run without anything being sold.
    bool packOnSale = false;
    // Inclusive: with 15, a clear level of 14 hides the pack and 15 can show it.
    int revealLevel = 15;
    std::string startUtc = "2026-12-01T08:00:00Z";
    std::string endUtc = "2027-01-01T08:00:00Z";
    // With these defaults, exactly 24 hours before the end, the same length that a tester's period
    // uses when it is long enough.
    std::string lastDayStartUtc = "2026-12-31T08:00:00Z";
    std::vector<BackdropDecor> ingameDecor;

    // These four throw InvalidOperationError.
    std::int64_t StartUnix() const;
    std::int64_t EndUnix() const;
    std::int64_t LastDayStartUnix() const;
    void Validate() const;

    POURWELL_JSON_FIELDS(productId, packOnSale, revealLevel, startUtc, endUtc, lastDayStartUtc, ingameDecor)
};

using ChristmasPackStatus = SeasonalPackStatus;
using ChristmasPackAutoOpen = SeasonalPackAutoOpen;

struct ChristmasEvent
{
    // The start is included and the end is not: for 100 to 200, both 100 and 199 are active and
    // 200 is not. Equal or reversed bounds are never active. Validate uses the same test for the
    // last day.
    static bool IsActive(std::int64_t now, std::int64_t startUnix, std::int64_t endUnix)
    {
        return startUnix <= now && now < endUnix;
    }
    static ChristmasPackStatus EvaluatePack(std::int64_t now, std::int64_t startUnix, std::int64_t endUnix,
                                            int clearLevel, int revealLevel, bool owned);
};

class ChristmasRuntime
{
public:
    static constexpr std::string_view ConfigResourcePath = "Settings/ChristmasConfig";
    static constexpr std::string_view FirstShownKey = "Pourwell.ChristmasPack2026.FirstShown";
    static constexpr std::string_view LastDayShownKey = "Pourwell.ChristmasPack2026.LastDayShown";

    static const ChristmasConfigSO* Config() { return OfferSettings<ChristmasConfigSO>(ConfigResourcePath); }
    /// A tester's period, for this run. An empty one clears it.
    static void SetDevPeriod(std::int64_t startUnix, std::int64_t endUnix);
    static bool HasDevPeriod();
    // These three are 0 with neither settings nor a tester's period.
    static std::int64_t StartUnix();
    static std::int64_t EndUnix();
    static std::int64_t LastDayStartUnix();

    static bool IsActive();
    static ChristmasPackStatus GetPackStatus();
    static ChristmasPackAutoOpen ResolveAutoOpen(const ChristmasPackStatus& status);
    static void MarkAutoOpened(ChristmasPackAutoOpen kind) { Marks.Mark(kind); }
    static void ResetAutoOpen() { Marks.Reset(); }

private:
    // Must stay below the two keys, since the in-class initializer of a static member sees only
    // names declared before it.
    static constexpr SeasonalPackMarks Marks{FirstShownKey, LastDayShownKey};
};
} // namespace Pourwell::Store
