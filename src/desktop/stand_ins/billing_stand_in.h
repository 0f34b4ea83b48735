#pragma once

#include "store/purchasing/local_billing.h"

namespace Pourwell::Desktop
{
/// Gives the store a billing service that takes no money, and the sheet on which the player answers it.
void InstallBillingStandIn();
Store::LocalBilling& Billing();
} // namespace Pourwell::Desktop
