/*
 * A web socket client that advances only when the frame loop gives it a turn. Pump runs the
 * network handlers, which lead from resolving through connecting, encryption and the upgrade to a
 * read loop, and they leave their results in flags and an inbox. Deliver turns those into events
 * for the game. The first recorded end stops the socket, and the next Deliver announces it.
 */
#include "engine/net/web_socket.h"

#include "engine/net/connection.h"
#include "engine/net/socket_address.h"
#include "engine/system/device.h"
#include "engine/system/engine_state.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <utility>

namespace Pourwell
{
namespace
{
namespace Asio = boost::asio;
namespace Beast = boost::beast;
using Tcp = Asio::ip::tcp;
using TlsStream = Beast::ssl_stream<Beast::tcp_stream>;

// Connecting and encryption share one such span, and the upgrade gets another, so those steps
// together may take up to 20 seconds.
constexpr std::chrono::seconds HandshakeTimeout{10};
/// A silent peer is pinged after half of this, and given up after all of it.
constexpr std::chrono::seconds IdleTimeout{60};
// A longer message makes the read fail, which ends the socket.
constexpr std::size_t MaxMessageBytes = 1024 * 1024;

/// The socket as the game sees it: what happens on the wire waits here for the frame loop.
class QueuedSocket : public WebSocket, public Connection
{
public:
    WebSocketState State() const override { return _state; }

    void Deliver() override
    {
        // Opening, messages and the end are told in this order, even if everything happened within
        // one Pump. The state changes before each event, so a listener of Opened can already send.
        if (_handshakeDone && _state == WebSocketState::Connecting)
        {
            _state = WebSocketState::Open;
            Opened.RaiseGuarded();
        }
        // The inbox is emptied before any listener runs. If one of them closes the socket, the
        // state is no longer Open and the remaining messages are dropped.
        for (const std::string& message : std::exchange(_inbox, {}))
        {
            if (_state == WebSocketState::Open)
                MessageReceived.RaiseGuarded(message);
        }
        // The exchange marks the socket as closed and tells whether it already was, so the end is
        // announced once however often Deliver runs.
        if (!HasEnded() || std::exchange(_state, WebSocketState::Closed) == WebSocketState::Closed)
            return;
        if (!_error.empty())
            Failed.RaiseGuarded(_error);
        Closed.RaiseGuarded(*_closeCode);
    }

    // An open socket does not count, as it may stay silent for as long as it likes and
    // Network::WaitUntilIdle would wait for it in vain.
    int InFlight() const override { return !HasEnded() && (!_handshakeDone || _state == WebSocketState::Closing); }

protected:
    bool HasEnded() const { return _closeCode.has_value(); }

    /// Only the first end counts.
    void End(int closeCode, std::string error = {})
    {
        if (HasEnded())
            return;
        _closeCode = closeCode;
        _error = std::move(error);
    }

    // What the game has been told, while the flag below says how far the wire has come. Deliver
    // brings the two together.
    WebSocketState _state = WebSocketState::Connecting;
    bool _handshakeDone = false;
    std::vector<std::string> _inbox;

private:
    std::optional<int> _closeCode;
    std::string _error;
};

/// The wire, plain or encrypted. Its handlers run only inside Pump, so they never outlive it.
template <typename Transport>
class WireSocket final : public QueuedSocket
{
public:
    WireSocket(const std::string& url, HttpHeaders headers) : _headers(std::move(headers))
    {
        const std::optional<SocketAddress> address = SocketAddress::Parse(url);
        if (!address)
        {
            // The caller has no socket to listen to yet, so the failure is just recorded here and
            // raised by the first Deliver.
            End(AbnormalClosure, "The address is not valid");
            return;
        }
        _address = *address;
        _resolver.async_resolve(_address.host, _address.port, [this](auto error, const auto& endpoints) {
            if (Succeeded(error))
                ConnectTo(endpoints);
        });
    }

    void Send(std::string text) override
    {
        if (_state != WebSocketState::Open || HasEnded())
            return;
        // Beast allows one write at a time. The message being written stays at the front until it
        // is done, so a size of 1 means that no write is running and this one must start it.
        _outbox.push_back(std::move(text));
        if (_outbox.size() == 1)
            WriteNext();
    }

    void Close() override
    {
        if (_state == WebSocketState::Closing || _state == WebSocketState::Closed)
            return;
        _state = WebSocketState::Closing;
        // Before the upgrade there is no web socket to close politely, so the end is recorded at
        // once and Pump shuts the connection. If messages are still going out, the running chain
        // of writes reaches the close by itself.
        if (!_handshakeDone || HasEnded())
            End(NormalClosure);
        else if (_outbox.empty())
            WriteNext();
    }

    void Pump() override
    {
        if (!Device::IsNetworkReachable())
            End(AbnormalClosure, "The network is not reachable");
        // Runs the handlers that are ready and returns without waiting.
        if (!HasEnded())
            _io.poll();
        // Closing cancels the operations still pending. Their handlers do not run, because an
        // ended socket is no longer polled.
        if (HasEnded())
            Beast::get_lowest_layer(_stream).close();
    }

private:
    using Stream = Beast::websocket::stream<Transport>;

    static constexpr bool IsSecure = std::is_same_v<Transport, TlsStream>;

    Stream MakeStream()
    {
        if constexpr (IsSecure)
        {
            // The context is created here because the stream refers to it from its construction
            // on.
            _tls.emplace(Asio::ssl::context::tls_client);
            _tls->set_default_verify_paths();
            _tls->set_verify_mode(Asio::ssl::verify_peer);
            return Stream(_io, *_tls);
        }
        else
            return Stream(_io);
    }

    bool Succeeded(const Beast::error_code& error)
    {
        // Once the game has asked to close, any error is just the expected end. Otherwise a close
        // by the peer keeps the peer's code, or gets NoStatusClosure if it gave none, and other
        // errors count as an abnormal end.
        if (_state == WebSocketState::Closing && error)
            End(NormalClosure);
        else if (error == Beast::websocket::error::closed)
            End(_stream.reason().code != 0 ? _stream.reason().code : NoStatusClosure);
        else if (error)
            End(AbnormalClosure, error.message());
        return !HasEnded();
    }

    void ConnectTo(const Tcp::resolver::results_type& endpoints)
    {
        Beast::get_lowest_layer(_stream).expires_after(HandshakeTimeout);
        Beast::get_lowest_layer(_stream).async_connect(endpoints, [this](auto error, const auto&) {
            if (Succeeded(error))
                Secure();
        });
    }

    void Secure()
    {
        if constexpr (IsSecure)
        {
            TlsStream& tls = _stream.next_layer();
            // Names the host during the handshake, so that a server with several sites can choose
            // the matching certificate. The next line checks that the certificate is for that
            // host.
            SSL_set_tlsext_host_name(tls.native_handle(), _address.host.c_str());
            tls.set_verify_callback(Asio::ssl::host_name_verification(_address.host));
            tls.async_handshake(Asio::ssl::stream_base::client, [this](auto error) {
                if (Succeeded(error))
                    Upgrade();
            });
        }
        else
            Upgrade();
    }

    void Upgrade()
    {
        // The web socket layer has its own time-outs, and the one set for connecting would
        // otherwise cut off a healthy socket.
        Beast::get_lowest_layer(_stream).expires_never();
        _stream.set_option(Beast::websocket::stream_base::timeout{HandshakeTimeout, IdleTimeout, true});
        _stream.set_option(Beast::websocket::stream_base::decorator([this](Beast::websocket::request_type& request) {
            // Setting replaces, so of two headers with the same name the last one is sent.
            for (const auto& [name, value] : _headers)
                request.set(name, value);
        }));
        _stream.read_message_max(MaxMessageBytes);
        _stream.async_handshake(_address.authority, _address.target, [this](auto error) {
            _handshakeDone = Succeeded(error);
            if (_handshakeDone)
                ReadNext();
        });
    }

    void ReadNext()
    {
        // A read is kept pending for as long as the socket lives, since Beast also handles pings
        // and the peer's close while reading.
        _stream.async_read(_received, [this](auto error, std::size_t) {
            if (!Succeeded(error))
                return;
            _inbox.push_back(Beast::buffers_to_string(_received.data()));
            // Reads append to the buffer, so without this the next message would begin with the
            // previous one.
            _received.clear();
            ReadNext();
        });
    }

    /// The close frame goes out after the last message.
    void WriteNext()
    {
        if (!_outbox.empty())
        {
            // The buffer only points at the text, so the message stays in the queue until the
            // handler has run. Adding to a deque's end leaves its existing elements in place.
            _stream.async_write(Asio::buffer(_outbox.front()), [this](auto error, std::size_t) {
                _outbox.pop_front();
                if (Succeeded(error))
                    WriteNext();
            });
        }
        else if (_state == WebSocketState::Closing)
            _stream.async_close(Beast::websocket::close_code::normal, [this](auto) { End(NormalClosure); });
    }

    SocketAddress _address;
    HttpHeaders _headers;
    Beast::flat_buffer _received;
    std::deque<std::string> _outbox;
    Asio::io_context _io;
    std::optional<Asio::ssl::context> _tls;
    Tcp::resolver _resolver{_io};
    // Must stay last: building it uses the I/O context and fills the TLS context, and it has to be
    // destroyed before both.
    Stream _stream = MakeStream();
};

struct SocketState
{
    WebSocket::Factory factory;
};
} // namespace

std::shared_ptr<WebSocket> WebSocket::Connect(const std::string& url, const HttpHeaders& headers)
{
    if (const Factory& factory = EngineState<SocketState>().factory)
        return factory(url, headers);
    std::shared_ptr<QueuedSocket> socket;
    if (SocketAddress::IsSecure(url))
        socket = std::make_shared<WireSocket<TlsStream>>(url, headers);
    else
        socket = std::make_shared<WireSocket<Beast::tcp_stream>>(url, headers);
    // The watch does not own the socket. It gets turns for as long as somebody keeps the returned
    // pointer.
    Connection::Watch(socket);
    return socket;
}

void WebSocket::SetFactory(Factory factory)
{
    EngineState<SocketState>().factory = std::move(factory);
}
} // namespace Pourwell
