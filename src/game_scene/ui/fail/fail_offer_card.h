#pragma once

#include "store/store_catalog.h"
#include "ui/kit/controls.h"

namespace Pourwell::Game
{
/// One fail offer: its goods, its price, and the promise that it continues the stage.
class FailOfferCard final : public UiComponent
{
public:
    static constexpr Vec2 Size{860.0f, 400.0f};

    static FailOfferCard& Create(UiRect& parent, Store::IAPProductID productId, Tone tone);

    Store::IAPProductID ProductId() const { return _productId; }
    UI_Button& BuyButton() const { return *_buyButton; }
    void ShowGoods(const Store::StoreProductEntry& entry);
    void ShowOffer(const std::string& price, bool canPurchase, bool loading);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The promise is written in the current language, and again when it changes.
    void LocalizeDescription();

    Store::IAPProductID _productId{};
    Ref<Image> _coins;
    Ref<Label> _gold;
    Ref<UiRect> _goods;
    Ref<Label> _description;
    Ref<UI_Button> _buyButton;
    Ref<Label> _price;
    Ref<Image> _spinner;
};
} // namespace Pourwell::Game
