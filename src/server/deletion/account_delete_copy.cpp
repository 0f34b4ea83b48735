/*
 * Chooses the popup text from the seconds left or from the outcome of a deletion.
 */
#include "server/deletion/account_delete_copy.h"

namespace Pourwell::Server
{
std::string AccountDeleteCopy::ConfirmCountdown(int secondsLeft)
{
    // With 3 seconds left the countdown text carries the 3; at 0 or below the plain confirm label
    // appears.
    return secondsLeft < 1 ? Confirm() : Loc::Get(LocKey::Account_DeleteCountdown, secondsLeft);
}

std::string AccountDeleteCopy::ForOutcome(const AccountDeletionOutcome& outcome)
{
    switch (outcome.Result)
    {
    case AccountDeletionResult::Blocked:
        return outcome.Reason.value_or(Failed());
    case AccountDeletionResult::Failed:
        // A refusal without a waiting time has 0 here and gets the general failure text.
        return outcome.RetryAfterSec >= 1 ? Loc::Get(LocKey::Account_DeleteRateLimited, outcome.RetryAfterSec)
                                          : Failed();
    case AccountDeletionResult::Unconfirmed:
        return Unconfirmed();
    case AccountDeletionResult::Busy:
        return Working();
    default:
        return {};
    }
}
} // namespace Pourwell::Server
