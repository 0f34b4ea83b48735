/*
 * Holds one tier by value and answers the base popup's questions from it, from the runtime or from
 * the player's records. Set or SetPreview has to fill the tier before the overrides that read it
 * are of use.
 */
#pragma once

#include "store/offers/black_friday_offer.h"
#include "store/ui/gift_packs/one_plus_one_pack_popup.h"

namespace Pourwell::Store
{
/// The Black Friday pack of the player's tier. Any tier that was bought counts.
class BlackFridayPackPopup final : public OnePlusOnePackPopup
{
public:
    void BuildLayout();
    void Set(std::string_view trigger);
    /// Throws InvalidOperationError without a tier.
    void Set(std::string_view trigger, const BlackFridayTier* tier, bool preview);
    void SetPreview(int tier);

private:
    IAPProductID ProductId() const override { return _tier.ProductId; }
    bool IsPurchased() const override;
    bool IsFreeClaimed() const override;
    void BindRewards(const RewardLabels& paid, const RewardLabels& free) override;
    std::optional<std::int64_t> TryGetRemaining() const override;
    // Matches by offer and not by the shown tier, so an id can pass here without being _tier's.
    bool IsOwnProduct(IAPProductID id) const override { return BlackFridayOffer::IsProduct(id); }
    void OnPurchased(IAPProductID id) override;
    std::optional<RewardDisplay> ClaimFree() override;
    void TrackAction(int level, std::string_view trigger, std::string_view action) const override;

    // Written by the three-argument Set, and again after a purchase when the runtime still has a
    // tier to give.
    BlackFridayTier _tier;
};
} // namespace Pourwell::Store
