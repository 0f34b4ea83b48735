#pragma once

#include "local_server/game_service.h"

namespace Pourwell::LocalServer
{
struct Endpoint
{
    std::string address = "127.0.0.1";
    /// 0 takes a free one.
    std::uint16_t port = 0;
};

/// A GameService on the network: it serves HTTP and the game socket on a thread of its own for as long as it lives.
class HttpServer
{
public:
    static constexpr std::size_t MaxBodyBytes = 256 * 1024;

    /// Throws IoError when the database cannot be opened or the address cannot be taken.
    explicit HttpServer(ServiceOptions options, const Endpoint& endpoint = {});
    ~HttpServer();

    GameService& Service();
    std::uint16_t Port() const;
    /// "http://127.0.0.1:40123".
    std::string Url() const;

private:
    struct Running;

    std::unique_ptr<Running> _running;
};
} // namespace Pourwell::LocalServer
