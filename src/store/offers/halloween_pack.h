#pragma once

#include "store/offers/offer_support.h"
#include "store/offers/seasonal_pack.h"

namespace Pourwell::Store
{
/// The sale has no start: it runs from whenever the game ships with it.
struct HalloweenPackConfigSO
{
    IAPProductID productId = IAPProductID::ktl_halloween_pack_2026;
    int revealLevel = 15;
    std::string saleEndUtc = "2026-11-07T05:00:00Z";
    std::string lastDayStartUtc = "2026-11-06T05:00:00Z";
    /// Sprite keys.
    std::string loadingBackground;
    std::string loadingLogo;

    // These three throw InvalidOperationError.
    std::int64_t SaleEndUnix() const;
    std::int64_t LastDayStartUnix() const;
    void Validate() const;

    POURWELL_JSON_FIELDS(productId, revealLevel, saleEndUtc, lastDayStartUtc, loadingBackground, loadingLogo)
};

using HalloweenPackStatus = SeasonalPackStatus;
using HalloweenPackAutoOpen = SeasonalPackAutoOpen;

struct HalloweenPackOffer
{
    static bool IsSalePeriod(std::int64_t now, std::int64_t saleEndUnix) { return now < saleEndUnix; }
    static HalloweenPackStatus Evaluate(std::int64_t now, std::int64_t saleEndUnix, int clearLevel, int revealLevel,
                                        bool owned);
};

class HalloweenPackRuntime
{
public:
    static constexpr std::string_view ConfigResourcePath = "Settings/HalloweenPackConfig";
    static constexpr std::string_view FirstShownKey = "Pourwell.HalloweenPack2026.FirstShown";
    static constexpr std::string_view LastDayShownKey = "Pourwell.HalloweenPack2026.LastDayShown";

    /// Without its settings there is no sale.
    static const HalloweenPackConfigSO* Config() { return OfferSettings<HalloweenPackConfigSO>(ConfigResourcePath); }
    static HalloweenPackStatus GetStatus();
    /// Whatever the player's level, and whether or not they own the pack.
    static bool IsSalePeriod();
    static HalloweenPackAutoOpen ResolveAutoOpen(const HalloweenPackStatus& status);
    static void MarkAutoOpened(HalloweenPackAutoOpen kind) { Marks.Mark(kind); }
    static void ResetAutoOpen() { Marks.Reset(); }

private:
    static constexpr SeasonalPackMarks Marks{FirstShownKey, LastDayShownKey};
};
} // namespace Pourwell::Store
