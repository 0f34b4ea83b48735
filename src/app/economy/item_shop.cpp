#include "app/economy/item_shop.h"

#include "app/economy/player_data_item_inventory.h"
#include "app/player/player_data.h"
#include "app/save/save_controller.h"
#include "base/numbers.h"

namespace Pourwell
{
namespace
{
using Core::DiruItemType;

struct Offer
{
    int price = 0;
    int amount = 0;
};

Offer OfferOf(DiruItemType item)
{
    switch (item)
    {
    case DiruItemType::FreezeTimer:
        return {ItemShop::FreezeTimerPrice, ItemShop::FreezeTimerAmount};
    case DiruItemType::Split:
        return {ItemShop::SplitPrice, ItemShop::SplitAmount};
    case DiruItemType::FocusedFill:
        return {ItemShop::FocusedFillPrice, ItemShop::FocusedFillAmount};
    case DiruItemType::Vacuum:
        return {ItemShop::VacuumPrice, ItemShop::VacuumAmount};
    default:
        return {};
    }
}

bool CanDeliver(DiruItemType item)
{
    return Core::DiruItemTypes::IsReal(item) && PlayerData::IsInitialized();
}

void Deliver(DiruItemType item)
{
    PlayerDataItemInventory::SetCount(item, SaturatingAdd(PlayerDataItemInventory::Count(item), OfferOf(item).amount));
}
} // namespace

int ItemShop::GetPrice(DiruItemType item)
{
    return OfferOf(item).price;
}

int ItemShop::GetPurchaseAmount(DiruItemType item)
{
    return OfferOf(item).amount;
}

int ItemShop::GetOwnedCount(DiruItemType item)
{
    return PlayerDataItemInventory::Count(item);
}

bool ItemShop::CanBuy(DiruItemType item)
{
    return CanDeliver(item) && PlayerData::Gold() >= GetPrice(item);
}

bool ItemShop::TryBuy(DiruItemType item)
{
    if (!CanBuy(item))
        return false;
    PlayerData::SetGold(PlayerData::Gold() - GetPrice(item));
    Deliver(item);
    // The price is reported as spent once the popup closes: a kill right after must find both the gold and the pack
    // as they are now.
    SaveController::Save(true);
    return true;
}

bool ItemShop::GrantByAd(DiruItemType item)
{
    if (!CanDeliver(item))
        return false;
    Deliver(item);
    // The player has watched a whole ad for the pack: a kill before the next save must not take it back.
    SaveController::Save(true);
    return true;
}
} // namespace Pourwell
