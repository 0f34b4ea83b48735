#pragma once

#include "engine/system/engine_state.h"
#include "engine/tasks/task.h"
#include "server/api/api_exception.h"
#include "server/session/login_policies.h"

namespace Pourwell
{
/// Whether the login is to be tried again in the background. The default asks for no retry.
struct BootLoginOutcome
{
    Server::BootLoginDecision decision{};
    int failures = 0;

    bool operator==(const BootLoginOutcome&) const = default;
};

/// The login's dealings with the player and with the cloud save.
struct BootLoginHooks
{
    /// The popup that says that the account is in use on another device. The wait ends with a tap on its retry.
    std::function<void()> openSessionBusy;
    std::function<Task<>(std::stop_token)> waitForRetry;
    std::function<void()> closeSessionBusy;
    /// Runs the guest login, and keeps the conflict for the player to settle later.
    std::function<Task<>(const Server::AccountConflictException&, std::function<Task<>()> guestLogin)> holdConflict;

    static BootLoginHooks& Get() { return EngineState<BootLoginHooks>(); }
};

/// The account's share of a start or a restart. A failed login never stops either: only a missing network and an
/// account in use elsewhere hold them.
class BootLogin
{
public:
    static Task<BootLoginOutcome> EnsureLoggedInAsync(std::stop_token cancel);
    /// Makes the new guest after the local data has been wiped.
    static Task<> LogInAfterResetAsync(std::stop_token cancel);
    /// A failure is logged with that format, and passed over.
    static Task<> ReconcileCloudSaveAsync(std::string failureFormat);
    /// Tells analytics who the player is, after a login that came later than the boot's.
    static void OnServerReconnected();
};
} // namespace Pourwell
