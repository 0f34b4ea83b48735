#pragma once

#include "base/enum.h"

#include <optional>

namespace Pourwell::Core
{
POURWELL_ENUM(ItemUseOutcome, Rejected, Targeting, Applied, Cancelled);
POURWELL_ENUM(ItemBlockReason, NoInventory, AlreadyActive, GlassDiru, Frozen, Locked, InvalidTarget);

/// The answer to pressing an item or aiming it. Only a rejection can have a reason, and it need not.
class ItemUseResult
{
public:
    explicit ItemUseResult(ItemUseOutcome outcome, std::optional<ItemBlockReason> failureReason = {});

    ItemUseOutcome Outcome() const { return _outcome; }
    std::optional<ItemBlockReason> FailureReason() const { return _failureReason; }
    bool operator==(const ItemUseResult&) const = default;

private:
    ItemUseOutcome _outcome;
    std::optional<ItemBlockReason> _failureReason;
};
} // namespace Pourwell::Core
