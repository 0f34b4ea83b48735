/*
 * Grants profile items one by one and notes each success in the caller's list, so that a refusal
 * halfway can still be undone.
 */
#include "store/rewards/store_gateways.h"

#include "base/errors.h"

namespace Pourwell::Store
{
void GrantProfileItems(IStoreProfileGrants& profiles, const std::vector<std::string>& ids,
                       std::vector<std::string>& granted)
{
    for (const std::string& id : ids)
    {
        if (profiles.IsGranted(id))
            continue;
        if (!profiles.Grant(id))
            throw InvalidOperationError("Profile item '" + id + "' is not grantable.");
        // Items held before the call are not listed, so a rollback leaves them alone.
        granted.push_back(id);
    }
}
} // namespace Pourwell::Store
