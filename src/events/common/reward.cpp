/*
 * Reads rewards and item grants from JSON, sums the grants of an item and reports invalid amounts.
 */
#include "events/common/reward.h"

#include "base/format.h"
#include "base/numbers.h"

namespace Pourwell
{
void ItemGrant::Fields(JsonFields& fields)
{
    fields("item", Item);
    fields("count", Count);
}

int Reward::GetItemCount(Core::DiruItemType item) const
{
    int count = 0;
    // An item may be listed more than once: grants of 2 and 3 give 5. A sum too large for an int
    // stops at the limit.
    for (const ItemGrant& grant : Items)
        count = SaturatingAdd(count, grant.Item == item ? grant.Count : 0);
    return count;
}

void Reward::Validate(std::string_view label, std::vector<std::string>& messages) const
{
    const auto report = [&](std::string_view problem) { messages.push_back(Format("{0}: {1}", label, problem)); };
    if (Gold < 0)
        report("gold cannot be negative.");
    if (UnlimitedHeartMinutes < 0)
        report("unlimited heart minutes cannot be negative.");
    // An empty item list passes. The two checks are independent, so a grant of None with count 0
    // adds two messages, both under the same label and without the grant's position.
    for (const ItemGrant& grant : Items)
    {
        if (grant.Item == Core::DiruItemType::None)
            report("item None is not allowed.");
        if (grant.Count <= 0)
            report("item count must be positive.");
    }
}

void Reward::Fields(JsonFields& fields)
{
    fields("gold", Gold);
    fields("unlimitedHeartMinutes", UnlimitedHeartMinutes);
    fields("items", Items);
}
} // namespace Pourwell
