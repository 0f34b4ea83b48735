/*
 * Supplies the popup that deletes the account with its localized texts, looked up anew on each
 * call. The fixed texts are plain getters, while the countdown and the outcome texts choose among
 * them.
 */
#pragma once

#include "localization/loc.h"
#include "server/deletion/account_deletion_service.h"

namespace Pourwell::Server
{
/// The texts of the popup that deletes the account.
class AccountDeleteCopy
{
public:
    // The starting value suited to ConfirmCountdown, which then runs 3, 2, 1 and ends at the plain
    // label.
    static constexpr int ConfirmDelaySeconds = 3;

    static std::string Title() { return Loc::Get(LocKey::Account_DeleteTitle); }
    static std::string Body() { return Loc::Get(LocKey::Account_DeleteBody); }
    static std::string Confirm() { return Loc::Get(LocKey::Account_DeleteConfirm); }
    static std::string Cancel() { return Loc::Get(LocKey::Common_Cancel); }
    // Also the answer to a second attempt while the first is running.
    static std::string Working() { return Loc::Get(LocKey::Account_DeleteWorking); }
    static std::string Unconfirmed() { return Loc::Get(LocKey::Account_DeleteUnconfirmed); }
    static std::string Failed() { return Loc::Get(LocKey::Account_DeleteFailed); }
    // Reaches the player as the reason of a Blocked outcome, through
    // AccountDeletionRuntime::BlockReason.
    static std::string CloudBusy() { return Loc::Get(LocKey::Account_DeleteCloudBusy); }

    static std::string ConfirmCountdown(int secondsLeft);
    /// Empty where the popup closes instead.
    static std::string ForOutcome(const AccountDeletionOutcome& outcome);
};
} // namespace Pourwell::Server
