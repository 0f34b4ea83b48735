#pragma once

#include "store/rewards/store_gateways.h"

namespace Pourwell::Store
{
// The store's gateways to the running game's features.

class RuntimeProfileGrants final : public IStoreProfileGrants
{
public:
    bool IsGranted(const std::string& id) const override;
    bool Grant(const std::string& id) override;
    void Revoke(const std::string& id) override;
};

/// A failing check is logged and answers false, so that it cannot hold up other orders.
class RuntimePlayRewardGateway final : public IPlayRewardGateway
{
public:
    bool IsRewardProduct(IAPProductID id) const override;
    bool Grant(IAPProductID id, const std::string& transactionId) override;
    bool IsTransactionProcessed(const std::string& transactionId) const override;
};
} // namespace Pourwell::Store
