/*
 * Ties a click on a button to the purchase of one fixed product, and fills in the store's
 * localized price when the component is enabled.
 */
#include "store/ui/iap_product_button.h"

#include "engine/canvas/controls.h"
#include "engine/canvas/label.h"
#include "store/purchasing/iap_manager.h"
#include "ui/plugin/ui_extensions.h"

namespace Pourwell::Store
{
IAPProductButton::IAPProductButton(IAPManager& client, IAPProductID productID, Button& buyBtn, Label& price)
    : _client(client), _productID(productID), _buyBtn(buyBtn), _price(price)
{
}

void IAPProductButton::BuyProduct() const
{
    _client->BuyProduct(_productID);
}

void IAPProductButton::OnEnable()
{
    UIExtensions::AddEvent(_buyBtn->Object(), UIExtensions::TriggerType::PointerClick,
                           [self = Ref<IAPProductButton>(this)](const PointerEvent&) { self->BuyProduct(); });
    // Without the product or its metadata the label keeps the text it already had.
    if (const Product* product = _client->GetProduct(_productID); product && product->Metadata)
        _price->SetText(product->Metadata->LocalizedPriceText);
}
} // namespace Pourwell::Store
