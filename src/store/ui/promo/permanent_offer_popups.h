/*
 * Two popups that plug their analytics into the hooks of the shared base, which decides when a
 * view, a click or a close has happened.
 */
#pragma once

#include "store/ui/promo/promo_offer_popup.h"

namespace Pourwell::Store
{
/// Sells the removal of forced ads. It keeps its first trigger and product until it has closed.
class NoAdsPopup final : public PromoOfferPopup
{
public:
    void BuildLayout();
    void Set(Analytics::NoAdsPopupTrigger trigger);

    void OnRelease() override;

private:
    void OnViewed() override { ReportOnce(Analytics::NoAdsPopupAction::View, _viewSent); }
    void OnPurchaseClicked() override { ReportOnce(Analytics::NoAdsPopupAction::Click, _clickSent); }
    void ReportOnce(Analytics::NoAdsPopupAction action, bool& sent) const;

    Analytics::NoAdsPopupTrigger _trigger{};
    bool _sessionConfigured = false;
    // Each action has its own flag, so a view does not use up the click. The release clears both.
    bool _viewSent = false;
    bool _clickSent = false;
};

class StarterPackPopup final : public PromoOfferPopup
{
public:
    static constexpr std::string_view TriggerAuto = "auto";
    static constexpr std::string_view TriggerIcon = "icon";

    void BuildLayout();
    void Set(std::string_view trigger = TriggerIcon);

private:
    // Called when the opening is complete and not from Set, so setting the popup again reports no
    // further view.
    void OnViewed() override { Report("view"); }
    void OnPurchaseClicked() override { Report("click"); }
    void OnActuallyClosed() override;
    void Report(std::string_view action) const;

    // An owned copy, because the view given to Set may not outlive the call.
    std::string _trigger;
};
} // namespace Pourwell::Store
