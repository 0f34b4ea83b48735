/*
 * Carries out game requests against the database and tells connected players what has changed.
 * Handle takes the mutex and passes a request to Dispatch, which serves data files straight away
 * or finds the route, applies a set fault and runs the handler in Transact; a Refusal thrown on
 * the way becomes the reply. Sockets come in through OpenSocket and leave through SocketClosed,
 * which use Transact too. Transact takes no lock itself, so its caller must hold the mutex, which
 * is not recursive.
 */
#include "local_server/game_service.h"

#include "base/encoding.h"
#include "base/log.h"
#include "base/scope_exit.h"
#include "base/strings.h"
#include "local_server/data_files.h"
#include "local_server/endpoints/guilds.h"
#include "local_server/endpoints/players.h"
#include "local_server/store/schema.h"

#include <chrono>

namespace Pourwell::LocalServer
{
namespace
{
constexpr std::string_view BearerPrefix = "Bearer ";
constexpr int MaxBodyDepth = 16;

Routes AllRoutes()
{
    Routes all;
    for (const Routes& family : {AuthRoutes(), PlayerRoutes(), LeaderboardRoutes(), ReportRoutes(), MailRoutes(),
                                 GuildRoutes(), GuildMemberRoutes(), HeartRoutes(), ChatRoutes(), RewardAppRoutes()})
        all.insert(all.end(), family.begin(), family.end());
    return all;
}

/// The route of a request, and what stands in its path for the "*".
std::pair<Route, std::string> FindRoute(const Routes& routes, const std::string& method,
                                        const std::vector<std::string>& path)
{
    for (const Route& route : routes)
    {
        std::vector<std::string> pattern = Split(route.path, '/');
        if (route.method != method || pattern.size() != path.size())
            continue;
        std::string argument;
        if (const auto star = std::ranges::find(pattern, "*"); star != pattern.end())
            argument = *star = path[star - pattern.begin()];
        if (pattern == path)
            return {route, argument};
    }
    throw Refusal::NotFound("There is no such call.");
}

Refusal InvalidToken()
{
    return {Status::Unauthorized, "INVALID_TOKEN", "The token is not valid."};
}

std::string RequirePlayer(const Call& call)
{
    if (!StartsWithIgnoreCase(call.request.authorization, BearerPrefix))
        throw Refusal(Status::Unauthorized, "UNAUTHORIZED", "The call needs a bearer token.");
    std::string player = Authenticate(call, call.request.authorization.substr(BearerPrefix.size()));
    if (player.empty())
        throw InvalidToken();
    return player;
}

Json ParseBody(const std::string& text)
{
    const std::optional<Json> body = text.empty() ? Json::Object() : Json::TryParse(text, MaxBodyDepth);
    if (!body || !body->IsObject() || !IsValidUtf8(text))
        throw Refusal::Invalid("The body must be a JSON object.");
    return *body;
}

Json Greeting(const Call& call)
{
    Json hello = Json::Object({{"type", "hello"}, {"serverTime", call.nowMs}});
    if (const std::optional<Membership> mine = FindMembership(call, call.player))
    {
        hello.Set("guildId", mine->guild);
        hello.Set("messages", ChatLinesAfter(call, mine->guild, ParseInt(call.request.Query("after")).value_or(0)));
    }
    return hello;
}

std::optional<int> CloseCodeOf(Fault fault)
{
    switch (fault)
    {
    case Fault::Maintenance:
        return PushChannel::InMaintenance;
    case Fault::InvalidToken:
        return PushChannel::BadToken;
    case Fault::Down:
        return PushChannel::Cut;
    default:
        return std::nullopt;
    }
}
} // namespace

GameService::GameService(ServiceOptions options)
    : _options(std::move(options)), _routes(AllRoutes()), _db(_options.database)
{
    PrepareDatabase(_db, NowMs());
    // No socket is open yet, so nobody is told. The call only moves _lastAnnouncedMail past the
    // mail already stored, which would otherwise be announced as new to players who connect later.
    AnnounceNewMail();
}

GameService::~GameService()
{
    try
    {
        const std::scoped_lock lock(_mutex);
        for (const std::string& player : _sockets.OnlinePlayers())
            Transact({}, [&](Call& call) { MarkAway(call, player); });
    }
    catch (const std::exception& error)
    {
        Log::Warning("[LocalServer] The open sockets' players could not be marked away: {0}", error);
    }
}

Reply GameService::Handle(const Request& request)
{
    // Held until the reply is ready, so requests run one at a time. The observer is called under
    // it too and must not call back into a method that locks, such as SetFault.
    const std::scoped_lock lock(_mutex);
    if (_observer)
        _observer(request);
    try
    {
        return Dispatch(request);
    }
    catch (const Refusal& refusal)
    {
        return refusal.ToReply();
    }
    catch (const JsonError& error)
    {
        return Refusal::Invalid(error.what()).ToReply();
    }
    catch (const std::exception& error)
    {
        Log::Error("[LocalServer] A request failed: {0}", error);
        return Refusal(Status::InternalError, "INTERNAL_ERROR", "The server could not do that.").ToReply();
    }
}

Reply GameService::Dispatch(const Request& request)
{
    if (!IsValidUtf8(UnescapeUri(request.target)))
        throw Refusal::Invalid("The address is not UTF-8.");
    const std::vector<std::string> segments = request.PathSegments();
    if (segments.front() == "data")
        return ServeDataFile(_options.dataFiles, Join({segments.begin() + 1, segments.end()}, "/"), request);

    const auto [route, argument] = FindRoute(_routes, request.method, PathInGame(request));
    // Faults are checked before the transaction begins, so a request refused here changes nothing
    // in the database.
    RefuseForFault(route);
    Reply reply;
    Transact(request, [&](Call& call) {
        if (route.needsToken)
            call.player = RequirePlayer(call);
        call.argument = argument;
        call.body = ParseBody(request.body);
        try
        {
            reply.body = route.handle(call).Dump();
        }
        catch (const CommittedRefusal& refusal)
        {
            // Caught inside the work, so Transact still commits what the handler wrote and
            // delivers its pushes. Any other refusal leaves the work and with it the transaction
            // uncommitted.
            reply = refusal.ToReply();
        }
    });
    // Decided after Transact, since both faults carry the request out and touch just its answer.
    // With the clock at 5,000 ms, a late answer is due at 8,000.
    reply.lost = _fault == Fault::AnswerLost && route.needsToken;
    if (_fault == Fault::LateAnswer && route.needsToken)
        reply.dueMs = NowMs() + LateAnswerSeconds * MillisecondsPerSecond;
    return reply;
}

std::vector<std::string> GameService::PathInGame(const Request& request) const
{
    constexpr int BaseSegments = 3;
    const std::vector<std::string> segments = request.PathSegments();
    if (segments.size() < BaseSegments || segments[0] != "v1" || segments[1] != "games")
        throw Refusal::NotFound("There is no such call.");
    if (segments[2] != _options.gameId)
        throw Refusal(Status::NotFound, "UNKNOWN_GAME", "This server does not host that game.");
    return {segments.begin() + BaseSegments, segments.end()};
}

// Silence and Down are not handled here, as they concern the connection itself. AnswerLost and
// LateAnswer let the request through, and Dispatch applies them to its reply.
void GameService::RefuseForFault(const Route& route) const
{
    const Fault fault = _fault;
    if (fault == Fault::Maintenance)
        throw Refusal(Status::Unavailable, "MAINTENANCE", "The server is in maintenance.",
                      Json::Object({{"endsAt", _maintenanceEndsAtMs}}));
    if (fault == Fault::RateLimited)
        throw Refusal(Status::TooManyRequests, "RATE_LIMITED", "Too many requests.",
                      Json::Object({{"retryAfterSec", RetryAfterSeconds}}));
    if (fault == Fault::Unavailable)
        throw Refusal(Status::Unavailable, "ACCOUNT_UNAVAILABLE", "The accounts cannot be reached.");
    if (fault == Fault::InvalidToken && route.needsToken)
        throw InvalidToken();
}

void GameService::Transact(const Request& request, const std::function<void(Call&)>& work)
{
    // Declared before the transaction, so leftover pushes are dropped after it has ended. Pushes
    // wait for the commit, so a player who is told of a change can already read it.
    const ScopeExit dropUndelivered([this] { _sockets.Discard(); });
    Transaction transaction(_db);
    Call call{_db, _sockets, request, NowMs()};
    work(call);
    transaction.Commit();
    _sockets.Deliver();
}

void GameService::OpenSocket(const Request& request, const std::shared_ptr<PushChannel>& channel)
{
    const std::scoped_lock lock(_mutex);
    if (const std::optional<int> code = CloseCodeOf(_fault))
    {
        channel->Close(*code);
        return;
    }
    try
    {
        Transact(request, [&](Call& call) {
            if (PathInGame(request) != std::vector<std::string>{"ws"})
                throw Refusal::NotFound("There is no such socket.");
            call.player = Authenticate(call, request.Query("token"));
            if (call.player.empty())
                throw InvalidToken();
            // The greeting is sent before the socket is listed, so it comes ahead of any push.
            channel->Send(Greeting(call).Dump());
            _sockets.Add(call.player, channel);
        });
    }
    catch (const Refusal&)
    {
        channel->Close(PushChannel::BadToken);
    }
}

void GameService::SocketClosed(const PushChannel& channel)
{
    const std::scoped_lock lock(_mutex);
    const std::string player = _sockets.Remove(channel);
    // A player may have several sockets and is away only once the last one closes. An empty name
    // leaves nobody to mark, as with a socket that OpenSocket refused and never listed.
    if (!player.empty() && !_sockets.IsOnline(player))
        Transact({}, [&](Call& call) { MarkAway(call, player); });
}

std::string GameService::SendMail(const MailDraft& mail)
{
    std::unique_lock lock(_mutex);
    std::string id = mail.Store(_db, NowMs());
    // AnnounceNewMail takes the same mutex and would deadlock if it were still held here.
    lock.unlock();
    AnnounceNewMail();
    return id;
}

void GameService::AnnounceNewMail()
{
    const std::scoped_lock lock(_mutex);
    const Json notice = Json::Object({{"type", "mail"}});
    // The order by id leaves _lastAnnouncedMail at the highest one. After 7, mail 8 for everyone
    // and mail 9 for one player move it to 9; that player gets two notices, the others one.
    for (const Json& mail : _db.Rows("SELECT id, player FROM mail WHERE id > ? ORDER BY id", {_lastAnnouncedMail}))
    {
        _lastAnnouncedMail = mail["id"].AsLong();
        for (const std::string& player : _sockets.OnlinePlayers())
        {
            // Mail that names no player falls back to the player at hand and so matches each one
            // online.
            if (mail["player"].StringOr(player) == player)
                _sockets.Push(player, notice);
        }
    }
    _sockets.Deliver();
}

std::int64_t GameService::NowMs() const
{
    if (const std::int64_t set = _setClockMs; set != 0)
        return set;
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now()).time_since_epoch().count();
}

void GameService::SetFault(Fault fault)
{
    const std::scoped_lock lock(_mutex);
    _fault = fault;
    _maintenanceEndsAtMs = NowMs() + MaintenanceSeconds * MillisecondsPerSecond;
    if (const std::optional<int> code = CloseCodeOf(fault))
        _sockets.CloseAll(*code);
}

int GameService::AnswersHeldBack() const
{
    return _heldBack->CountDueAfter(NowMs());
}

void HeldBackAnswers::Add(std::int64_t dueMs)
{
    const std::scoped_lock lock(_mutex);
    _dueMs.insert(dueMs);
}

void HeldBackAnswers::Remove(std::int64_t dueMs)
{
    const std::scoped_lock lock(_mutex);
    // Erases one entry through its iterator, as erasing by value would also drop other answers due
    // at the same time. The time must be in the set; HoldBackAnswer sees to that by pairing each
    // Add with one Remove.
    _dueMs.erase(_dueMs.find(dueMs));
}

int HeldBackAnswers::CountDueAfter(std::int64_t nowMs) const
{
    const std::scoped_lock lock(_mutex);
    // Only strictly later times count: of 5, 8 and 8, two are left at time 5. HoldBack agrees with
    // this and stops waiting once the clock reaches the due time.
    return static_cast<int>(std::distance(_dueMs.upper_bound(nowMs), _dueMs.end()));
}

void GameService::CloseSockets(int code)
{
    const std::scoped_lock lock(_mutex);
    _sockets.CloseAll(code);
}

void GameService::SetObserver(std::function<void(const Request&)> observer)
{
    const std::scoped_lock lock(_mutex);
    _observer = std::move(observer);
}
} // namespace Pourwell::LocalServer
