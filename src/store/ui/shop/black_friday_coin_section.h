#pragma once

#include "store/iap_product_id.h"
#include "ui/kit/basics.h"
#include "ui/widgets/second_ticker.h"

namespace Pourwell::Store
{
class UI_StoreProductCard;
struct BlackFridayPeriod;

/// Dresses the shop's coin packs in the Black Friday bonus while that runs.
class BlackFridayCoinSection final : public Component
{
public:
    /// Adds the section's two titles.
    void BuildTitles(UiRect& section);
    void AddCard(UI_StoreProductCard& card);
    void Refresh();

protected:
    void OnEnable() override { Refresh(); }
    void OnUpdate() override;

private:
    struct Card
    {
        IAPProductID ProductId{};
        Ref<Image> Art;
        SpritePtr NormalArt;
        Ref<SceneObject> Overlay;
        Ref<Label> Amount;
        Ref<Label> Original;
        Ref<Label> RibbonText;
    };

    static void Show(const Card& card, bool bonus, const BlackFridayPeriod& period, std::int64_t now);

    Ref<UiRect> _normalTitle;
    Ref<UiRect> _bonusTitle;
    Ref<Label> _remainingLabel;
    std::vector<Card> _cards;
    SecondTicker _ticker;
};
} // namespace Pourwell::Store
