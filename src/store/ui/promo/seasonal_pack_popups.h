/*
 * A countdown popup shared by the seasonal packs, and the two packs built on it. The shared class
 * owns the trigger, the ticker and the reports, and asks a pack only for its sale status and the
 * event to send.
 */
#pragma once

#include "store/offers/seasonal_pack.h"
#include "store/ui/promo/promo_offer_popup.h"
#include "ui/widgets/second_ticker.h"

namespace Pourwell
{
// Named only, because this header holds no more than references to the effects.
class UI_PopupDropIn;
class UI_PopupFlyIn;
} // namespace Pourwell

namespace Pourwell::Store
{
/// The popup of a pack that is sold once in its season. It counts the sale down, and closes when that is over.
class SeasonalPackPopup : public PromoOfferPopup
{
public:
    static constexpr std::string_view TriggerAutoFirst = "auto_first";
    static constexpr std::string_view TriggerAutoLastDay = "auto_last_day";
    static constexpr std::string_view TriggerLobbyIcon = "lobby_icon";

    static std::string_view TriggerFor(SeasonalPackAutoOpen kind);

    void Set(std::string_view trigger);

protected:
    virtual SeasonalPackStatus GetStatus() const = 0;
    // Report checks that tracking is on before it calls this, so an override only forwards the
    // event.
    virtual void Track(std::string_view trigger, std::string_view action) const = 0;
    void OnUpdate() override;

    // The pack's BuildLayout must fill this before Set, which writes the first countdown to it.
    Ref<Label> _timerText;

private:
    void OnViewed() override { Report("view"); }
    void OnPurchaseClicked() override { Report("click"); }
    // A popup that ends in a grant reports this in place of a close.
    void OnPurchased() override { Report("purchase"); }
    void OnActuallyClosed() override;
    void Report(std::string_view action) const;
    /// Whether the pack is still on sale.
    bool RefreshTimer() const;

    std::string _trigger;
    SecondTicker _ticker;
};

class HalloweenPackPopup final : public SeasonalPackPopup
{
public:
    void BuildLayout();

private:
    SeasonalPackStatus GetStatus() const override;
    void Track(std::string_view trigger, std::string_view action) const override;
    void OnOpenComplete() override;

    Ref<UI_PopupFlyIn> _batFlyIn;
};

class ChristmasPackPopup final : public SeasonalPackPopup
{
public:
    void BuildLayout();

private:
    SeasonalPackStatus GetStatus() const override;
    void Track(std::string_view trigger, std::string_view action) const override;
    // Replaces the entrance alone, so the base's OnOpenComplete still reports the view after it.
    void PlayEntrance() override;

    Ref<UI_PopupDropIn> _otterDropIn;
};
} // namespace Pourwell::Store
