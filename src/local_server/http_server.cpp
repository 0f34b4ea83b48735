/*
 * Puts the game service on the network, with one thread that runs an I/O context and coroutines on
 * it. Accept starts a Serve job for each connection; Serve reads its requests in turn, hands them
 * to the service and writes the replies, or turns the connection into a Socket when the client
 * asks for an upgrade. WatchMail polls for mail beside them. The service's work runs on that same
 * thread, so a slow request holds up the other connections. Faults that concern the connection
 * itself, such as Silence and Down, are acted out in Serve.
 */
#include "local_server/http_server.h"

#include "base/log.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <thread>

namespace Pourwell::LocalServer
{
namespace
{
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::use_awaitable;
using Tcp = asio::ip::tcp;
using Job = asio::awaitable<void>;
using WireRequest = http::request<http::string_body>;

constexpr std::chrono::seconds ExchangeTimeout{60};
constexpr std::chrono::seconds DrainTimeout{2};
constexpr std::chrono::seconds SocketIdleTimeout{60};
constexpr std::chrono::seconds MailPollInterval{1};
constexpr std::chrono::milliseconds AcceptRetryDelay{100};
/// How often a late answer looks at the server's clock, which may be a virtual one that jumps.
constexpr std::chrono::milliseconds LateAnswerPollInterval{1};
/// Clients have nothing to say on the socket.
constexpr std::size_t MaxSocketMessageBytes = 1024;
constexpr std::size_t MaxQueuedPushes = 1000;

/// A peer that hangs up or stalls ends its own connection only, and is not worth a line.
void Spawn(const asio::any_io_executor& executor, Job job)
{
    // The handler gets the exception that ended the job, or null. It must not let one out: that
    // would leave context.run() on the server's thread and end the program.
    asio::co_spawn(executor, std::move(job), [](const std::exception_ptr& failure) {
        try
        {
            if (failure)
                std::rethrow_exception(failure);
        }
        catch (const boost::system::system_error&)
        {
        }
        catch (const std::exception& error)
        {
            Log::Error("[LocalServer] A connection failed: {0}", error);
        }
    });
}

Job Sleep(std::chrono::milliseconds duration)
{
    asio::steady_timer timer(co_await asio::this_coro::executor, duration);
    co_await timer.async_wait(use_awaitable);
}

Request ToRequest(const WireRequest& wire)
{
    return {wire.method_string(), wire.target(), wire[http::field::authorization], wire[http::field::if_modified_since],
            wire.body()};
}

/// A game socket. All but Send and Close runs on the server's thread.
class Socket : public PushChannel, public std::enable_shared_from_this<Socket>
{
public:
    explicit Socket(beast::tcp_stream stream) : _executor(stream.get_executor()), _stream(std::move(stream)) {}

    Job Run(GameService& service, const WireRequest& upgrade)
    {
        // Serve's deadline for the HTTP exchange still lies on the stream and would cut the socket
        // off. The websocket's own timeouts take over, with pings that keep a quiet but living
        // peer connected.
        _stream.next_layer().expires_never();
        _stream.set_option(beast::websocket::stream_base::timeout{ExchangeTimeout, SocketIdleTimeout, true});
        _stream.read_message_max(MaxSocketMessageBytes);
        co_await _stream.async_accept(upgrade, use_awaitable);
        service.OpenSocket(ToRequest(upgrade), shared_from_this());

        beast::error_code error;
        // Messages are thrown away, but the reading must go on, because pings, pongs and the
        // peer's close are only processed during a read. The error is redirected instead of thrown
        // so that SocketClosed is still reached.
        for (beast::flat_buffer ignored; !error; ignored.clear())
            co_await _stream.async_read(ignored, asio::redirect_error(use_awaitable, error));
        service.SocketClosed(*this);
    }

    void Send(std::string text) override { Post({std::move(text), 0}); }
    void Close(int code) override { Post({{}, code}); }

private:
    struct Outgoing
    {
        std::string text;
        /// 0 for a message.
        int closeCode;
    };

    void Post(Outgoing item)
    {
        // The service calls this with its mutex held, from whichever thread it is on. Posting
        // returns at once and leaves the queue and the stream to the server's thread; self keeps
        // the socket alive until then.
        asio::post(_executor, [self = shared_from_this(), item = std::move(item)] { self->Enqueue(item); });
    }

    void Enqueue(const Outgoing& item)
    {
        // Cut drops the connection at once, without a close frame and ahead of what is queued. A
        // peer too slow to take its pushes is dropped likewise, so the queue stays bounded.
        if (item.closeCode == Cut || _queue.size() >= MaxQueuedPushes)
        {
            _stream.next_layer().close();
            return;
        }
        _queue.push_back(item);
        // Only one write may run on a websocket at a time. An entry stays in the queue while it is
        // written, so a size of 1 means that no writer was running. Of three quick sends the first
        // starts one, and it also writes the other two.
        if (_queue.size() == 1)
            Spawn(_executor, WriteQueue(shared_from_this()));
    }

    /// A close or a failure leaves its entry in the queue, so nothing is written after it.
    Job WriteQueue(std::shared_ptr<Socket> /*keptAlive*/)
    {
        for (; !_queue.empty(); _queue.pop_front())
        {
            // The reference holds across the waits below, since adding to the end of a deque does
            // not move its elements.
            const Outgoing& item = _queue.front();
            if (item.closeCode != 0)
            {
                co_await _stream.async_close(static_cast<std::uint16_t>(item.closeCode), use_awaitable);
                co_return;
            }
            co_await _stream.async_write(asio::buffer(item.text), use_awaitable);
        }
    }

    const asio::any_io_executor _executor;
    beast::websocket::stream<beast::tcp_stream> _stream;
    std::deque<Outgoing> _queue;
};

Job Answer(beast::tcp_stream& stream, const WireRequest& wire, Reply reply, std::int64_t nowMs)
{
    http::response<http::string_body> response;
    response.result(static_cast<unsigned>(reply.status));
    response.keep_alive(wire.keep_alive());
    response.set(http::field::date, DateTime::FromUnixMilliseconds(nowMs).ToHttp());
    response.set(http::field::content_type, reply.contentType);
    for (const auto& [name, value] : reply.headers)
        response.set(name, value);
    // Must come before the body is moved away. A HEAD request gets the length that a GET would
    // have, but no body.
    response.content_length(reply.body.size());
    if (wire.method() != http::verb::head)
        response.body() = std::move(reply.body);
    stream.expires_after(ExchangeTimeout);
    co_await http::async_write(stream, response, use_awaitable);
}

/// Until the server's clock reaches the answer's time.
Job HoldBack(GameService& service, std::int64_t dueMs)
{
    const auto held = service.HoldBackAnswer(dueMs);
    while (service.NowMs() < dueMs)
        co_await Sleep(LateAnswerPollInterval);
}

/// Reads on until the peer hangs up or the stream's time is over.
Job Drain(beast::tcp_stream& stream)
{
    std::array<char, 4096> ignored{};
    // Left only through an exception, which Spawn drops when it is a network error. The deadline
    // is not renewed between reads, so a peer that keeps sending cannot stretch it.
    while (true)
        co_await stream.async_read_some(asio::buffer(ignored), use_awaitable);
}

/// Closing with unread input would reset the connection, and the peer could lose the answer.
Job RefuseUnreadable(beast::tcp_stream& stream, beast::error_code error, std::int64_t nowMs)
{
    const Refusal refusal = error == http::error::body_limit
                                ? Refusal(Status::TooLarge, "VALIDATION_ERROR", "The body is too large.")
                                : Refusal::Invalid("The request is not HTTP.");
    WireRequest last;
    last.keep_alive(false);
    co_await Answer(stream, last, refusal.ToReply(), nowMs);
    // Tells the peer that nothing follows the answer, while its own data can still be read.
    stream.socket().shutdown(Tcp::socket::shutdown_send);
    stream.expires_after(DrainTimeout);
    co_await Drain(stream);
}

Job Serve(GameService& service, Tcp::socket socket)
{
    socket.set_option(Tcp::no_delay(true));
    beast::tcp_stream stream(std::move(socket));
    beast::flat_buffer buffer;
    for (bool keepAlive = true; keepAlive;)
    {
        // A parser reads one message only, so each request gets a new one. The buffer stays
        // outside the loop because it may already hold the start of the next request.
        http::request_parser<http::string_body> parser;
        parser.body_limit(HttpServer::MaxBodyBytes);
        beast::error_code error;
        stream.expires_after(ExchangeTimeout);
        co_await http::async_read(stream, buffer, parser, asio::redirect_error(use_awaitable, error));
        // Checked after the read, so Down also hangs up on connections that were open before it
        // was set.
        if (error == http::error::end_of_stream || service.CurrentFault() == Fault::Down)
            co_return;
        if (error)
            co_return co_await RefuseUnreadable(stream, error, service.NowMs());
        if (service.CurrentFault() == Fault::Silence)
            co_return co_await Drain(stream);

        const WireRequest& wire = parser.get();
        if (beast::websocket::is_upgrade(wire))
        {
            const auto gameSocket = std::make_shared<Socket>(std::move(stream));
            co_return co_await gameSocket->Run(service, wire);
        }
        Reply reply = service.Handle(ToRequest(wire));
        // The request has been carried out by now; returning closes the connection in place of an
        // answer.
        if (reply.lost)
            co_return;
        if (reply.dueMs > service.NowMs())
            co_await HoldBack(service, reply.dueMs);
        co_await Answer(stream, wire, std::move(reply), service.NowMs());
        keepAlive = wire.keep_alive();
    }
}

Job Accept(GameService& service, Tcp::acceptor& acceptor)
{
    while (true)
    {
        beast::error_code error;
        Tcp::socket socket = co_await acceptor.async_accept(asio::redirect_error(use_awaitable, error));
        // A lasting error, such as too many open files, would come back at once each time, and the
        // loop would spin without the pause.
        if (error)
            co_await Sleep(AcceptRetryDelay);
        else
            Spawn(acceptor.get_executor(), Serve(service, std::move(socket)));
    }
}

Job WatchMail(GameService& service)
{
    while (true)
    {
        co_await Sleep(MailPollInterval);
        Guarded("[LocalServer] Looking for new mail", [&] { service.AnnounceNewMail(); });
    }
}

Tcp::acceptor Listen(asio::io_context& context, const Endpoint& endpoint)
{
    try
    {
        // An address that cannot be parsed throws the same system_error as a port that is taken,
        // so both end as an IoError.
        return {context, {asio::ip::make_address(endpoint.address), endpoint.port}};
    }
    catch (const boost::system::system_error& error)
    {
        throw IoError(Format("The server cannot listen on {0}:{1}: {2}", endpoint.address, endpoint.port,
                             error.code().message()));
    }
}
} // namespace

/// The service holds sockets, so it must go before the context that they belong to.
struct HttpServer::Running
{
    Running(ServiceOptions options, const Endpoint& endpoint)
        : service(std::move(options)), acceptor(Listen(context, endpoint))
    {
    }

    asio::io_context context;
    GameService service;
    Tcp::acceptor acceptor;
    // Port 0 lets the system choose, so the real port is known only after binding. Keeping a copy
    // spares Port and Url from touching the acceptor that the server's thread uses.
    const Tcp::endpoint bound = acceptor.local_endpoint();
    std::thread thread;
};

HttpServer::HttpServer(ServiceOptions options, const Endpoint& endpoint)
    : _running(std::make_unique<Running>(std::move(options), endpoint))
{
    // Both jobs are spawned before the thread starts, as run() returns at once when the context
    // has no work.
    Spawn(_running->context.get_executor(), Accept(_running->service, _running->acceptor));
    Spawn(_running->context.get_executor(), WatchMail(_running->service));
    _running->thread = std::thread([&context = _running->context] { context.run(); });
}

HttpServer::~HttpServer()
{
    // Makes run() return without waiting for open connections. The thread must be joined before
    // _running goes, because it uses the members, and destroying a thread that is still joinable
    // ends the program.
    _running->context.stop();
    _running->thread.join();
}

GameService& HttpServer::Service()
{
    return _running->service;
}

std::uint16_t HttpServer::Port() const
{
    return _running->bound.port();
}

std::string HttpServer::Url() const
{
    const asio::ip::address address = _running->bound.address();
    // An IPv6 address needs brackets, or its colons would run into the one before the port.
    return Format(address.is_v6() ? "http://[{0}]:{1}" : "http://{0}:{1}", address.to_string(), Port());
}
} // namespace Pourwell::LocalServer
