#pragma once

#include "store/iap_product_id.h"

namespace Pourwell::Store
{
// What the store needs of the features whose goods it sells.

class IStoreProfileGrants
{
public:
    virtual ~IStoreProfileGrants() = default;

    virtual bool IsGranted(const std::string& id) const = 0;
    /// False for an item that cannot be granted.
    virtual bool Grant(const std::string& id) = 0;
    virtual void Revoke(const std::string& id) = 0;
};

class IPlayRewardGateway
{
public:
    virtual ~IPlayRewardGateway() = default;

    virtual bool IsRewardProduct(IAPProductID id) const = 0;
    virtual bool Grant(IAPProductID id, const std::string& transactionId) = 0;
    virtual bool IsTransactionProcessed(const std::string& transactionId) const = 0;
};

/// Grants each item that the player lacks and appends it to granted. Throws InvalidOperationError at a refusal.
void GrantProfileItems(IStoreProfileGrants& profiles, const std::vector<std::string>& ids,
                       std::vector<std::string>& granted);
} // namespace Pourwell::Store
