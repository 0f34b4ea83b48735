#pragma once

#include "base/event.h"
#include "engine/canvas/ui_rect.h"
#include "store/iap_product_id.h"

namespace Pourwell::Game
{
class FailOfferCard;
class UI_FailOfferCarousel;

/// The fail offers of the out-of-time popup: shows their cards, buys them, and flies their goods when they are granted.
class FailOfferStrip final : public UiComponent
{
public:
    /// A fail offer has been paid for and granted, shown or not.
    Event<> Granted;
    /// No purchase starts while this answers true.
    std::function<bool()> IsBlocked;

    static FailOfferStrip& Create(UiRect& parent, Vec2 position);

    /// Shows the offers that the catalog has, if any.
    void Show(int levelIndex);
    void Hide();
    bool IsShown() const;
    UI_FailOfferCarousel& Carousel() const { return *_carousel; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void RefreshPrices();
    void Buy(Store::IAPProductID productId);
    /// Whether the click is reported. Throws when the analytics are set up for another level.
    bool PrepareOfferClick() const;
    void OnProductGranted(Store::IAPProductID productId);

    Ref<UI_FailOfferCarousel> _carousel;
    std::vector<Ref<FailOfferCard>> _cards;
    int _levelIndex = 0;
    /// Where the card was when it was bought; the strip may have moved on since.
    std::optional<Vec2> _flyOrigin;
};
} // namespace Pourwell::Game
