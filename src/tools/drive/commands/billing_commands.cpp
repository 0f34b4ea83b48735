#include "base/strings.h"
#include "desktop/stand_ins/billing_stand_in.h"
#include "store/store_runtime.h"
#include "tools/drive/commands/commands.h"

namespace Pourwell::Drive
{
namespace
{
/// Journeys write "user-cancelled" for UserCancelled.
template <NamedEnum E>
E Named(const std::string& word)
{
    // Without an underscore the hyphens go: user-cancelled becomes usercancelled, which differs
    // from UserCancelled only in case. A word with an underscore is passed unchanged.
    if (const std::optional<E> value = ParseEnum<E>(Contains(word, "_") ? word : ReplaceAll(word, "-", ""), true))
        return *value;
    throw JourneyError("\"" + word + "\" is not one of " + EnumeratorList(E{}) + ".");
}

void Buy(Driver&, const JourneyLine& line)
{
    if (!Store::StoreRuntime::Iap().Buy(Named<Store::IAPProductID>(line.Word(0)), Store::ShopLocation::Store))
        throw JourneyError("The store refuses to sell this now.");
}
} // namespace

void AddBillingCommands(CommandRegistry& registry)
{
    using Desktop::Billing;

    registry.Add("buy", Buy);
    registry.Add("billing-answer",
                 [](Driver&, const JourneyLine& line) { Billing().Answer(Named<Store::BillingAnswer>(line.Word(0))); });
    registry.Add("billing-reject", [](Driver&, const JourneyLine& line) {
        Billing().Reject(Named<Store::PurchaseFailureReason>(line.Word(0)));
    });
    registry.Add("billing-fault", CommandKind::SetUp, [](Driver&, const JourneyLine& line) {
        Billing().SetFault(Named<Store::BillingFault>(line.Word(0)));
    });
    registry.Add("billing-order", CommandKind::SetUp,
                 [](Driver&, const JourneyLine& line) { Billing().AddOutsideOrder(line.Word(0)); });
}
} // namespace Pourwell::Drive
