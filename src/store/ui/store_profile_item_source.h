#pragma once

#include "account/profile/profile_item_shop.h"

namespace Pourwell::Store
{
/// Tells the profile's shop about the avatars and frames that a feature's offer unlocks or that come with the season
/// gift or the Halloween pack, and opens those offers.
class StoreProfileItemSource final : public Profile::IProfileItemSource
{
public:
    static constexpr std::string_view TriggerProfile = "profile";

    Profile::ProfileItemSourceState StateOf(const Profile::ProfileItemDefinition& item) const override;
    std::string PriceOf(const Profile::ProfileItemDefinition& item) const override;
    bool OpenOffer(const Profile::ProfileItemDefinition& item) override;
};
} // namespace Pourwell::Store
