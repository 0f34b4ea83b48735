/*
 * Copies a bounded batch out of the pending changes and, once it is settled, removes just what was
 * sent.
 */
#include "server/facade/pending_props.h"

#include <cmath>

namespace Pourwell::Server
{
namespace
{
// Subtracting doubles can leave a tiny remainder, which would otherwise keep an entry pending.
constexpr double NegligibleAmount = 1e-12;

// The room is shared across calls: with 30 allowed, 20 additions leave 10 for set and setOnce.
template <typename Map>
std::optional<Map> TakeFirst(const Map& pending, int& room)
{
    Map taken;
    for (const auto& [key, value] : pending)
    {
        if (room <= 0)
            break;
        taken.Set(key, value);
        --room;
    }
    return taken.empty() ? std::nullopt : std::optional(taken);
}
} // namespace

PropsRequest PendingProps::Take(int max) const
{
    PropsRequest batch;
    batch.add = TakeFirst(add, max);
    batch.set = TakeFirst(set, max);
    batch.setOnce = TakeFirst(setOnce, max);
    return batch;
}

void PendingProps::Remove(const PropsRequest& sent)
{
    for (const auto& [key, amount] : sent.add.value_or(AmountMap()))
    {
        double* pending = add.Find(key);
        if (!pending)
            continue;
        *pending -= amount;
        if (std::abs(*pending) < NegligibleAmount)
            add.Remove(key);
    }
    for (const auto& [key, value] : sent.set.value_or(JsonMap()))
    {
        // A value changed since the batch was taken stays pending.
        if (set.GetOr(key) == value)
            set.Remove(key);
    }
    for (const auto& [key, value] : sent.setOnce.value_or(JsonMap()))
        setOnce.Remove(key);
}
} // namespace Pourwell::Server
