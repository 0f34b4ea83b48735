#pragma once

#include "store/ui/gift_packs/one_plus_one_pack_popup.h"

namespace Pourwell::Store
{
namespace SeasonGiftAnalytics
{
/// Reports nothing without a slot or a season.
void Track(int level, std::string_view place, std::string_view trigger, std::string_view action, int slot);
} // namespace SeasonGiftAnalytics

/// The season gift's pack of one slot in one window. The season's first free half also brings profile items.
class SeasonGiftPackPopup final : public OnePlusOnePackPopup
{
public:
    void BuildLayout();
    /// Throws InvalidOperationError while nothing is on sale.
    void Set(std::string_view trigger);
    /// Throws InvalidOperationError for a slot that the settings lack.
    void Set(std::string_view trigger, int slot, int window, bool preview);
    void SetPreview(int slot);

private:
    IAPProductID ProductId() const override;
    bool IsPurchased() const override;
    bool IsFreeClaimed() const override;
    void BindRewards(const RewardLabels& paid, const RewardLabels& free) override;
    std::optional<std::int64_t> TryGetRemaining() const override;
    bool IsOwnProduct(IAPProductID id) const override;
    void OnPurchased(IAPProductID id) override;
    std::optional<RewardDisplay> ClaimFree() override;
    void TrackAction(int level, std::string_view trigger, std::string_view action) const override;
    void LayoutProfileRow(const std::vector<std::string>& profileItemIds) const;

    Ref<UiRect> _profileRow;
    int _slot = 0;
    int _window = -1;
};
} // namespace Pourwell::Store
