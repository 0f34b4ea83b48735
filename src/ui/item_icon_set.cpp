/*
 * Picks the sprite for an item type from the set's own members; None and values outside the listed
 * cases give null.
 */
#include "ui/item_icon_set.h"

namespace Pourwell
{
SpritePtr ItemIconSet::For(Core::DiruItemType item) const
{
    switch (item)
    {
    case Core::DiruItemType::FreezeTimer:
        return FreezeTimer;
    case Core::DiruItemType::Split:
        return Split;
    case Core::DiruItemType::FocusedFill:
        return FocusedFill;
    case Core::DiruItemType::Vacuum:
        return Vacuum;
    case Core::DiruItemType::None:
        break;
    }
    return nullptr;
}
} // namespace Pourwell
