#pragma once

#include "local_server/endpoints/call.h"
#include "local_server/mail_draft.h"

#include "base/scope_exit.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <set>

namespace Pourwell::LocalServer
{
/// How the server can be made to misbehave. InvalidToken spares the login. Silence takes requests and never answers;
/// Down hangs up on them. Only those two touch the data server as well. AnswerLost carries requests out and hangs up in
/// place of their answers; LateAnswer carries them out and answers only LateAnswerSeconds later on the server's clock.
/// Both spare the login.
POURWELL_ENUM(Fault, None, Maintenance, RateLimited, Unavailable, InvalidToken, Silence, Down, AnswerLost, LateAnswer);

/// In the data folder, and among the baked assets.
inline constexpr const char* DatabaseFileName = "server.db";
inline constexpr const char* DataFilesFolderName = "data_server";

struct ServiceOptions
{
    std::filesystem::path database;
    std::string gameId;
    /// What the data server hands out under "/data/".
    std::filesystem::path dataFiles{};
};

/// The times at which the answers held back are due. Any thread may call it.
class HeldBackAnswers
{
public:
    void Add(std::int64_t dueMs);
    void Remove(std::int64_t dueMs);
    /// Those due after that time.
    int CountDueAfter(std::int64_t nowMs) const;

private:
    mutable std::mutex _mutex;
    std::multiset<std::int64_t> _dueMs;
};

/// The game server without its network: requests in, replies and pushes out. Any thread may call it.
class GameService
{
public:
    static constexpr int MaintenanceSeconds = 600;
    static constexpr int RetryAfterSeconds = 30;
    static constexpr int LateAnswerSeconds = 3;

    explicit GameService(ServiceOptions options);
    /// The players whose sockets are still open when the server stops are away from then on: the server does not
    /// outlive its sockets, so no close of theirs can reach it afterwards.
    ~GameService();
    GameService(const GameService&) = delete;
    GameService& operator=(const GameService&) = delete;

    Reply Handle(const Request& request);
    /// Greets the socket and lists it, or closes it.
    void OpenSocket(const Request& request, const std::shared_ptr<PushChannel>& channel);
    void SocketClosed(const PushChannel& channel);

    /// Answers the mail's id.
    std::string SendMail(const MailDraft& mail);
    /// Tells the connected players of mail that has come since the last call, also from another process.
    void AnnounceNewMail();
    std::int64_t NowMs() const;

    // For tests. No request can reach these.

    /// The clock then stands at this time until it is set again.
    void SetClock(DateTime utcNow) { _setClockMs = utcNow.UnixMilliseconds(); }
    /// Maintenance, InvalidToken and Down also end the open sockets.
    void SetFault(Fault fault);
    Fault CurrentFault() const { return _fault; }
    void CloseSockets(int code);
    /// The answers that wait for a time still to come while the server answers late. A virtual clock must go on while
    /// they wait, or their time never comes; one whose time has come counts no longer, though it is still on its way.
    int AnswersHeldBack() const;
    /// Counts an answer due at that time as held back until the returned guard goes.
    [[nodiscard]] auto HoldBackAnswer(std::int64_t dueMs)
    {
        _heldBack->Add(dueMs);
        // The server's context may destroy an answer on its way after the service has gone.
        return ScopeExit([heldBack = _heldBack, dueMs] { heldBack->Remove(dueMs); });
    }
    /// Sees each request that is handled, on the server's thread.
    void SetObserver(std::function<void(const Request&)> observer);

private:
    /// Commits what the work has changed and then delivers its pushes; or, if it throws, neither.
    void Transact(const Request& request, const std::function<void(Call&)>& work);
    Reply Dispatch(const Request& request);
    /// Refuses a path that is not this game's.
    std::vector<std::string> PathInGame(const Request& request) const;
    void RefuseForFault(const Route& route) const;

    const ServiceOptions _options;
    const Routes _routes;
    /// 0 is the system's clock.
    std::atomic<std::int64_t> _setClockMs = 0;
    std::atomic<Fault> _fault = Fault::None;
    std::shared_ptr<HeldBackAnswers> _heldBack = std::make_shared<HeldBackAnswers>();

    /// Guards what follows.
    std::mutex _mutex;
    Database _db;
    PushHub _sockets;
    std::int64_t _lastAnnouncedMail = 0;
    std::int64_t _maintenanceEndsAtMs = 0;
    std::function<void(const Request&)> _observer;
};
} // namespace Pourwell::LocalServer
