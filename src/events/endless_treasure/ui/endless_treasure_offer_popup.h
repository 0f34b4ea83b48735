#pragma once

#include "store/ui/promo/promo_offer_popup.h"

namespace Pourwell::EndlessTreasure
{
/// Sells the paid cell at the front of the ladder: what its product gives, with a small burst, and the store's price.
/// A granted purchase closes it and flies the goods; the ladder's popup advances on the same grant.
class EndlessTreasureOfferPopup final : public Store::PromoOfferPopup
{
public:
    void BuildLayout();
    void Set(int cell);

    int Cell() const { return _cell; }

private:
    void Refresh() override;
    void OnPurchaseClicked() override;

    int _cell = 0;
};
} // namespace Pourwell::EndlessTreasure
