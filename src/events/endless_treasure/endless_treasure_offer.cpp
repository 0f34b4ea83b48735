#include "events/endless_treasure/endless_treasure_offer.h"

#include "base/format.h"

namespace Pourwell::EndlessTreasure::EndlessTreasureOffer
{
namespace
{
using Store::IAPProductID;
using enum IAPProductID;

constexpr int CentsPerDollar = 100;

struct ReferencePrice
{
    IAPProductID product;
    int cents;
};

constexpr ReferencePrice Prices[]{
    {ktl_endless_01, 299},   {ktl_endless_02, 599},  {ktl_endless_03, 799},  {ktl_endless_04, 1199},
    {ktl_endless_05, 2499},  {ktl_endless_06, 4499}, {ktl_endless_07, 8999}, {ktl_endless_08, 1499},
    {ktl_endless_09, 1999},  {ktl_endless_10, 2999}, {ktl_endless_11, 5999}, {ktl_endless_12, 11999},
    {ktl_endless_13, 19999},
};
} // namespace

std::vector<IAPProductID> Products()
{
    std::vector<IAPProductID> products;
    std::ranges::transform(Prices, std::back_inserter(products), &ReferencePrice::product);
    return products;
}

bool IsProduct(IAPProductID productId)
{
    return Cents(productId) > 0;
}

int Cents(IAPProductID productId)
{
    const auto price = std::ranges::find(Prices, productId, &ReferencePrice::product);
    return price != std::end(Prices) ? price->cents : 0;
}

std::string FallbackPrice(IAPProductID productId)
{
    return Format("${0}.{1:00}", Cents(productId) / CentsPerDollar, Cents(productId) % CentsPerDollar);
}
} // namespace Pourwell::EndlessTreasure::EndlessTreasureOffer
