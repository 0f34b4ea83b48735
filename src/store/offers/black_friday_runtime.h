#pragma once

#include "store/offers/black_friday_offer.h"

namespace Pourwell::Store
{
class BlackFridayRuntime
{
public:
    static constexpr std::string_view ConfigResourcePath = "Settings/BlackFridayConfig";
    static constexpr std::string_view FirstShownKey = "Pourwell.BlackFriday2026.FirstShown";

    /// Without its settings there is no sale.
    static const BlackFridayConfigSO* Config();
    /// A tester's period, or else this run's remote one.
    static const BlackFridayPeriod& Period();
    static void SetRemoteConfigJson(std::string_view json);
    /// An empty period clears it.
    static void SetDevPeriod(std::int64_t startUnix, std::int64_t endUnix);

    static BlackFridayStatus GetStatus();
    /// The tier that was bought, or else the one to offer. Null without settings.
    static const BlackFridayTier* PickTier();
    static const BlackFridayTier* PickTier(int segmentTier);
    static int BonusGold(IAPProductID id, int baseGold);

    /// The tier whose gift was paid now, or null.
    static const BlackFridayTier* ClaimFree();
    /// The same, but only once the period is over.
    static const BlackFridayTier* ClaimOverdueFree();

    static bool ShouldAutoOpen(const BlackFridayStatus& status);
    static void MarkAutoOpened();
    static void ResetAutoOpen();
};
} // namespace Pourwell::Store
