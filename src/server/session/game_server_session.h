#pragma once

#include "base/event.h"
#include "server/session/login_policies.h"
#include "server/time/server_time_sources.h"

namespace Pourwell::Server
{
/// Ties the game server to the app's life: measures the clock at start-up and after long pauses, logs in again in the
/// background, and says goodbye.
class GameServerSession : public Tracked
{
public:
    /// Asks the socket for the time, then the session check, then the data server.
    GameServerSession();
    explicit GameServerSession(std::unique_ptr<IServerTimeApi> timeApi);

    static GameServerSession& Instance();

    /// The start-up step after the login. It ends when the clock has been measured, or quietly when cancelled.
    Task<> InitializeAsync(std::stop_token cancel = {});
    Task<bool> SyncTimeAsync(std::stop_token cancel = {});
    /// Blocks play until the clock has been measured anew.
    Task<> RevalidateAsync(std::stop_token cancel = {});
    void RetryLoginInBackground(BootLoginDecision decision, int failedAttempts);

    /// The error may be null. A maintenance answer also records its end.
    static BootLoginDecision JudgeLoginFailure(const std::exception* error, int failedAttempts);
    static void RecordMaintenance(std::int64_t endsAtMs);
    static std::int64_t MaintenanceEndsAtMs();
    static void SetMaintenanceEndsAtMs(std::int64_t endsAtMs);
    /// After a background login and the work that follows it.
    static Event<>& Reconnected();

private:
    void OnFocusChanged(bool focused);
    void OnSocketGreeting(std::int64_t serverMs);
    void TryReconnect();
    void StartBackgroundLogin(Task<> login);
    Task<> ResyncTimeAsync(std::stop_token cancel);

    std::unique_ptr<IServerTimeApi> _timeApi;
    /// At most one background login runs at a time.
    Task<> _backgroundLogin;
    std::int64_t _pausedAtDeviceUnix = ResumeResyncPolicy::NoPauseRecorded;
};
} // namespace Pourwell::Server
