#pragma once

#include "engine/render/sprite.h"
#include "simulation/items/diru_item_type.h"

namespace Pourwell
{
/// The pictures of the four items, found once by a screen that draws many rewards.
struct ItemIconSet
{
    SpritePtr FreezeTimer = Sprites::Find("common/item_freeze");
    SpritePtr Split = Sprites::Find("common/item_hammer");
    SpritePtr FocusedFill = Sprites::Find("common/item_magnet");
    SpritePtr Vacuum = Sprites::Find("common/item_vacuum");

    /// Null for what is no item.
    SpritePtr For(Core::DiruItemType item) const;
};
} // namespace Pourwell
