#pragma once

#include "base/json.h"
#include "simulation/items/diru_item_type.h"

#include <string>
#include <vector>

namespace Pourwell
{
/// So many of one item. In settings: {"item": "Split", "count": 2}.
struct ItemGrant
{
    Core::DiruItemType Item = Core::DiruItemType::None;
    int Count = 0;

    bool IsValid() const { return Core::DiruItemTypes::IsReal(Item) && Count > 0; }
    bool operator==(const ItemGrant&) const = default;
    void Fields(JsonFields& fields);
};

/// What a feature pays. In settings: {"gold": 200, "unlimitedHeartMinutes": 15, "items": [...]}.
struct Reward
{
    int Gold = 0;
    int UnlimitedHeartMinutes = 0;
    std::vector<ItemGrant> Items = {};

    /// The counts of listed items are not looked at.
    bool IsEmpty() const { return Gold <= 0 && UnlimitedHeartMinutes <= 0 && Items.empty(); }
    /// The sum of the grants of that item.
    int GetItemCount(Core::DiruItemType item) const;
    /// Appends what is wrong with the reward, each message beginning with the label.
    void Validate(std::string_view label, std::vector<std::string>& messages) const;

    bool operator==(const Reward&) const = default;
    void Fields(JsonFields& fields);
};
} // namespace Pourwell
