#pragma once

#include "store/offers/supply_drop.h"
#include "store/ui/promo/promo_offer_popup.h"
#include "ui/widgets/second_ticker.h"

namespace Pourwell::Store
{
class SupplyCrateIntro;

/// Sells the week's supply drop, whose crate falls in and throws its goods out.
class SupplyDropPopup final : public PromoOfferPopup
{
public:
    static constexpr std::string_view TriggerAuto = "auto";
    static constexpr std::string_view TriggerIcon = "icon";
    static constexpr std::string_view TriggerStore = "store";
    static constexpr std::string_view TriggerDev = "dev";

    static bool TryAutoOpenForLobbyEntry();

    void BuildLayout();
    void Set(std::string_view trigger) { Set(trigger, SupplyDropRuntime::Pick(), false); }
    /// A preview reports nothing, and stays open outside the offer's window.
    void SetPreview(int tier) { Set(TriggerDev, SupplyDropRuntime::Pick(tier), true); }
    void Set(std::string_view trigger, const SupplyDropPick& pick, bool preview);

    void OnRelease() override;

private:
    void OnOpenComplete() override;
    /// Until its buy button has come out of the crate.
    bool IsComingIn() const override;
    void OnUpdate() override;
    void OnViewed() override { Report("view"); }
    void OnPurchaseClicked() override { Report("click"); }
    void OnPurchased() override;
    void OnActuallyClosed() override;
    bool Reports() const { return TracksAnalytics() && !_preview; }
    void Report(std::string_view action) const;
    /// Whether the offer is still on.
    bool RefreshTimer();

    Ref<Label> _timerText;
    Ref<SupplyCrateIntro> _intro;
    std::string _trigger;
    SupplyDropPick _pick;
    std::int64_t _windowStart = 0;
    bool _preview = false;
    bool _hasOpened = false;
    SecondTicker _ticker;
};
} // namespace Pourwell::Store
