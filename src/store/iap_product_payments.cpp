/*
 * Wraps the grant and restore callbacks into a definition for each product, and logs an error
 * instead of calling a callback that is not bound.
 */
#include "store/iap_product_payments.h"

#include "base/log.h"

namespace Pourwell::Store
{
IAPProductPayments::IAPProductPayments(PurchaseCallback purchase, RestoreCallback restore)
    : _purchase(std::move(purchase)), _restore(std::move(restore))
{
}

IAPDef IAPProductPayments::Get(IAPProductID id) const
{
    if (!IsDefined(id))
        throw ArgumentError("No IAP definition: " + EnumName(id));

    IAPDef definition;
    definition.Type = ProductTypeOf(id);
    // Captures a copy of this object rather than a pointer, so the definition may outlive the
    // payments it came from.
    definition.Purchase = [payments = *this, id](const std::string& transactionId) {
        return payments.Purchase(id, transactionId);
    };
    // A consumable keeps the default Restore, which does nothing but can still be called.
    if (definition.Type == ProductType::NonConsumable)
        definition.Restore = [payments = *this, id] { payments.Restore(id); };
    return definition;
}

bool IAPProductPayments::Purchase(IAPProductID id, const std::string& transactionId) const
{
    // Calling an empty std::function would throw; false instead reports that nothing was granted.
    if (_purchase)
        return _purchase(id, transactionId);
    Log::Error("[IAP] Reward router is not bound. Purchase not granted: {0}", id);
    return false;
}

void IAPProductPayments::Restore(IAPProductID id) const
{
    if (_restore)
        _restore(id);
    else
        Log::Error("[IAP] Reward router is not bound. Restore skipped: {0}", id);
}
} // namespace Pourwell::Store
