#pragma once

#include "store/iap_product_id.h"

/// The store products that the ladder's paid cells sell.
namespace Pourwell::EndlessTreasure::EndlessTreasureOffer
{
/// The first so many products are those of the basic table.
inline constexpr int BasicProductCount = 7;

std::vector<Store::IAPProductID> Products();
bool IsProduct(Store::IAPProductID productId);
/// The reference price in US cents; 0 for another product.
int Cents(Store::IAPProductID productId);
/// For when the store has no price: "$2.99".
std::string FallbackPrice(Store::IAPProductID productId);
} // namespace Pourwell::EndlessTreasure::EndlessTreasureOffer
