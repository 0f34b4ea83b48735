/*
 * Runs the server deletion between setting and clearing a persistent marker, and decides at a
 * later login what a leftover marker means. The marker is cleared here only after a definite
 * refusal; after success it waits for the local wipe, and after an unclear end for the next login.
 * The service takes its surroundings as functions and holds the marker by reference, so the marker
 * must outlive it.
 */
#include "server/deletion/account_deletion_service.h"

#include "base/scope_exit.h"
#include "engine/system/preferences.h"

namespace Pourwell::Server
{
std::string EnginePrefsAccountDeletionMarker::PendingUserId() const
{
    return Preferences::GetString(Key);
}

void EnginePrefsAccountDeletionMarker::Set(const std::string& userId)
{
    Preferences::SetString(Key, userId);
    // Written out at once, since the marker has to be on record before the server is asked.
    Preferences::Save();
}

void EnginePrefsAccountDeletionMarker::Clear()
{
    Preferences::DeleteKey(Key);
    Preferences::Save();
}

AccountDeletionService::AccountDeletionService(DeleteOnServer deleteOnServer, IAccountDeletionMarker& marker,
                                               std::function<std::string()> currentUserId, BlockReason blockReason,
                                               std::function<void()> stopSocket)
    : _deleteOnServer(std::move(deleteOnServer)), _marker(marker), _currentUserId(std::move(currentUserId)),
      _blockReason(std::move(blockReason)), _stopSocket(std::move(stopSocket))
{
}

Task<AccountDeletionOutcome> AccountDeletionService::DeleteAsync(std::stop_token cancel)
{
    if (_isRunning)
        co_return {AccountDeletionResult::Busy};
    if (const std::optional<std::string> reason = _blockReason())
        co_return {AccountDeletionResult::Blocked, reason};

    // Raised before the first suspension, so an overlapping call gets Busy. The scope guard lowers
    // it on every way out, exceptions included.
    _isRunning = true;
    const ScopeExit finish([this] { _isRunning = false; });
    try
    {
        // Set before the request: if the process dies while the server deletes, the next login
        // still knows whose data is affected.
        _marker.Set(_currentUserId());
        _stopSocket();
        co_await _deleteOnServer(cancel);
        co_return {AccountDeletionResult::Deleted};
    }
    catch (const ApiException& error)
    {
        if (error.IsAuthError())
            co_return {AccountDeletionResult::SessionLost};
        // A timeout or a server error may come after the account is already gone, so the marker
        // stays.
        if (!IsDefiniteRefusal(error))
            co_return {AccountDeletionResult::Unconfirmed};
        _marker.Clear();
        co_return {AccountDeletionResult::Failed, std::nullopt, error.RetryAfterSec()};
    }
}

AccountDeletionBootStep AccountDeletionService::DecideBoot(std::string_view pendingUserId,
                                                           std::string_view loggedInUserId)
{
    // Without a marker or a login there is nothing to compare. Marker "u1" with login "u1" gives
    // KeepLocal, and with login "u2" WipeLocal.
    if (pendingUserId.empty() || loggedInUserId.empty())
        return AccountDeletionBootStep::None;
    return pendingUserId == loggedInUserId ? AccountDeletionBootStep::KeepLocal : AccountDeletionBootStep::WipeLocal;
}

bool AccountDeletionService::IsDefiniteRefusal(const ApiException& error)
{
    constexpr int FirstClientError = 400;
    constexpr int LastClientError = 499;
    // Statuses 400 to 499 mean that the server turned the request down: 429 is a refusal, 500 is
    // not. DeleteAsync sorts out authentication errors before it asks this.
    return error.Code() != ApiErrorCode::NetworkError && error.StatusCode() >= FirstClientError &&
           error.StatusCode() <= LastClientError;
}
} // namespace Pourwell::Server
