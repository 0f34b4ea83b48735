#pragma once

#include "engine/scene/component.h"
#include "store/iap_product_id.h"

namespace Pourwell
{
class Button;
class Label;
} // namespace Pourwell

namespace Pourwell::Store
{
class IAPManager;

/// A self-contained buy button. It goes straight to the store client: no busy flag, no overlay and no shop location.
class IAPProductButton final : public Component
{
public:
    IAPProductButton(IAPManager& client, IAPProductID productID, Button& buyBtn, Label& price);

    void BuyProduct() const;

protected:
    void OnEnable() override;

private:
    Ref<IAPManager> _client;
    IAPProductID _productID;
    Ref<Button> _buyBtn;
    Ref<Label> _price;
};
} // namespace Pourwell::Store
