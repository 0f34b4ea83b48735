#pragma once

#include "store/purchasing/iap_manager.h"
#include "store/purchasing/local_billing.h"
#include "store/store_runtime.h"
#include "support/services/services_test.h"

namespace Pourwell
{
/// A store that is connected to the local billing, as after the boot.
class StoreTest : public ServicesTest
{
protected:
    StoreTest() { Connect(); }

    /// Binds the store and waits until it has fetched its products.
    void Connect(Store::BillingFault fault = Store::BillingFault::None);
    /// Binds the store and begins to connect it, as the boot does: the products arrive a few frames later.
    void BeginConnect(Store::BillingFault fault = Store::BillingFault::None);
    /// Kills the game and starts it again. The billing's ledger survives.
    void Reboot(Store::BillingFault fault = Store::BillingFault::None);
    void Pay(Store::IAPProductID id);

    std::shared_ptr<Store::LocalBilling> billing;
    Ref<Store::IAPManager> manager;
};
} // namespace Pourwell
