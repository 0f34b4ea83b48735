#include "support/services/store_test.h"

#include "engine/system/application.h"

namespace Pourwell
{
using namespace Store;

void StoreTest::Connect(BillingFault fault)
{
    BeginConnect(fault);
    Step(6);
}

void StoreTest::BeginConnect(BillingFault fault)
{
    billing = std::make_shared<LocalBilling>(Application::DataFolder() / "ledger.json");
    billing->SetFault(fault);
    IAPManager::SetStoreController(billing);
    manager = SceneObject::Create("IAP").Add<IAPManager>();
    StoreRuntime::BindIap(*manager);
    manager->Initialized();
}

void StoreTest::Reboot(BillingFault fault)
{
    Restart();
    Connect(fault);
}

void StoreTest::Pay(IAPProductID id)
{
    ASSERT_TRUE(StoreRuntime::Iap().Buy(id, ShopLocation::Store));
    billing->Answer(BillingAnswer::Pay);
    // The answer reaches the game and is granted, and then the report to the server and the confirmation each take a
    // frame of their own after the one that shows the grant.
    Step(4);
}
} // namespace Pourwell
