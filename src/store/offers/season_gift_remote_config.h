#pragma once

#include "store/offers/season_gift_offer.h"

namespace Pourwell::Store
{
class SeasonGiftRemoteConfig
{
public:
    static constexpr const char* RemoteConfigKey = "season_gift_config";

    /// Nothing, with the reason in error, for a value that cannot be used.
    static std::optional<SeasonGiftSeason> TryParse(std::string_view json, const SeasonGiftTierSlots& defaultTierSlots,
                                                    const SeasonGiftStepUpSlots& defaultStepUpSlots,
                                                    std::string& error);
    /// 0 for a text that names no season gift product.
    static int SlotOfSku(std::string_view text);
    static SeasonGiftReward ParseReward(const Json& object);
};
} // namespace Pourwell::Store
