#pragma once

#include "server/deletion/account_deletion_service.h"

namespace Pourwell::Server
{
/// Owns the deletion of the account, and finishes or undoes an interrupted one at the next login.
class AccountDeletionRuntime
{
public:
    static AccountDeletionService& Service();
    static IAccountDeletionMarker& Marker();
    static bool CanStart();
    /// While this holds, nothing of the old account may be uploaded.
    static bool IsPending();
    static std::optional<std::string> BlockReason();

    /// Before the first login. It counts as the start of a loading sequence.
    static void Hook();
    static void NotifyLoadingStarted();
    static void NotifyLoadingFinished();
    /// For the start-up, right after its login.
    static void RecoverAfterLogin();
    static void RestartAfterDeletion();
};
} // namespace Pourwell::Server
