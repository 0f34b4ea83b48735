/*
 * Builds the result of an item use and throws ArgumentError for an undefined outcome or reason, or
 * for a reason given with an outcome other than Rejected.
 */
#include "simulation/items/item_use_result.h"

#include "base/errors.h"

namespace Pourwell::Core
{
ItemUseResult::ItemUseResult(ItemUseOutcome outcome, std::optional<ItemBlockReason> failureReason)
    : _outcome(outcome), _failureReason(failureReason)
{
    if (!IsDefined(outcome))
        throw ArgumentError("The item use outcome is not supported.");
    if (failureReason && !IsDefined(*failureReason))
        throw ArgumentError("The item block reason is not supported.");
    if (failureReason && outcome != ItemUseOutcome::Rejected)
        throw ArgumentError("Only a rejected item use can have a failure reason.");
}
} // namespace Pourwell::Core
