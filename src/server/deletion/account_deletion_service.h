#pragma once

#include "engine/tasks/task.h"
#include "server/api/api_exception.h"

namespace Pourwell::Server
{
/// Failed is a definite refusal. After Unconfirmed and SessionLost, only the next login tells what happened.
POURWELL_ENUM(AccountDeletionResult, Deleted, Blocked, Failed, Unconfirmed, SessionLost, Busy);
POURWELL_ENUM(AccountDeletionBootStep, None, KeepLocal, WipeLocal);

struct AccountDeletionOutcome
{
    AccountDeletionResult Result = AccountDeletionResult::Deleted;
    /// Only for Blocked.
    std::optional<std::string> Reason{};
    /// Only for Failed.
    int RetryAfterSec = 0;
};

/// Names the user whose deletion was begun, and outlives the process.
class IAccountDeletionMarker
{
public:
    virtual ~IAccountDeletionMarker() = default;
    /// Empty when there is none.
    virtual std::string PendingUserId() const = 0;
    virtual void Set(const std::string& userId) = 0;
    virtual void Clear() = 0;
};

class EnginePrefsAccountDeletionMarker : public IAccountDeletionMarker
{
public:
    static constexpr const char* Key = "Pourwell.AccountDeletion.PendingUserId";

    std::string PendingUserId() const override;
    void Set(const std::string& userId) override;
    void Clear() override;
};

/// Runs one deletion of the account under a marker, so that an interrupted one can be resolved later.
class AccountDeletionService
{
public:
    using DeleteOnServer = std::function<Task<>(std::stop_token)>;
    using BlockReason = std::function<std::optional<std::string>()>;

    AccountDeletionService(DeleteOnServer deleteOnServer, IAccountDeletionMarker& marker,
                           std::function<std::string()> currentUserId, BlockReason blockReason,
                           std::function<void()> stopSocket);

    bool IsRunning() const { return _isRunning; }
    /// After Deleted the marker stays until the local data is gone too.
    Task<AccountDeletionOutcome> DeleteAsync(std::stop_token cancel = {});

    static AccountDeletionBootStep DecideBoot(std::string_view pendingUserId, std::string_view loggedInUserId);
    static bool IsDefiniteRefusal(const ApiException& error);

private:
    DeleteOnServer _deleteOnServer;
    IAccountDeletionMarker& _marker;
    std::function<std::string()> _currentUserId;
    BlockReason _blockReason;
    std::function<void()> _stopSocket;
    bool _isRunning = false;
};
} // namespace Pourwell::Server
