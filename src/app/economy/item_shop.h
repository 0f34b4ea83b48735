#pragma once

#include "simulation/items/diru_item_type.h"

namespace Pourwell
{
/// Sells the four board items for gold, a few at a time.
class ItemShop
{
public:
    static constexpr int FreezeTimerPrice = 900;
    static constexpr int FreezeTimerAmount = 3;
    static constexpr int SplitPrice = 1200;
    static constexpr int SplitAmount = 3;
    static constexpr int FocusedFillPrice = 1300;
    static constexpr int FocusedFillAmount = 2;
    static constexpr int VacuumPrice = 1400;
    static constexpr int VacuumAmount = 1;

    static int GetPrice(Core::DiruItemType item);
    static int GetPurchaseAmount(Core::DiruItemType item);
    static int GetOwnedCount(Core::DiruItemType item);
    static bool CanBuy(Core::DiruItemType item);
    /// Takes the price and gives the pack, and saves both at once.
    static bool TryBuy(Core::DiruItemType item);
    /// Gives as many as a purchase does, and saves them at once.
    static bool GrantByAd(Core::DiruItemType item);
};
} // namespace Pourwell
