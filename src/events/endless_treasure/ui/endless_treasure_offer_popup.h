#pragma once

#include "events/endless_treasure/ui/endless_treasure_ladder_presenter.h"
#include "store/ui/common/offer_popup.h"
#include "ui/widgets/second_ticker.h"

#include <array>

namespace Pourwell
{
class Label;
}

namespace Pourwell::EndlessTreasure
{
class EndlessTreasureRewardBurst;

/// Sells one paid cell of the ladder: what its product gives, bursting out of a chest, and the store's price. A granted
/// purchase closes it and flies the goods, to the target that the ladder gives or else to their counters; the ladder's
/// popup advances on the same grant.
class EndlessTreasureOfferPopup final : public Store::OfferPopup
{
public:
    /// Gold, the four items in their order, and the unlimited hearts.
    static constexpr int TileCount = 6;

    void BuildLayout();
    /// flyTarget may be none.
    void Set(int cell, Ref<UiRect> flyTarget = nullptr, Vec2 flyTargetLocalPoint = {});
    /// Where what it sells flies, when not to the counters.
    const Ref<UiRect>& FlyTarget() const { return _flyTarget; }

    int Cell() const { return _cell; }
    Store::IAPProductID Product() const { return _product; }

    void OnRelease() override;

protected:
    void OnOpenComplete() override;
    void OnUpdate() override;
    void Refresh() override;
    void OnGranted(Store::IAPProductID id) override;

private:
    struct Tile
    {
        Ref<UiRect> root;
        Ref<Image> icon;
        Ref<Label> label;
    };

    void BindRewards();
    void LayOutTiles();
    void FitCardToRows(int rows);
    void OnBuy();
    bool CanBuy() const;

    Ref<UI_Button> _buyButton;
    Ref<Label> _priceText;
    std::array<Tile, TileCount> _tiles;
    Ref<UiRect> _flyOrigin;
    Ref<UiRect> _body;
    Ref<UiRect> _card;
    Ref<UiRect> _rays;
    Ref<EndlessTreasureRewardBurst> _burst;
    EndlessTreasureIconSet _icons;
    int _cell = 0;
    Store::IAPProductID _product{};
    Ref<UiRect> _flyTarget;
    Vec2 _flyTargetLocalPoint;
    bool _wired = false;
    SecondTicker _ticker;
};
} // namespace Pourwell::EndlessTreasure
