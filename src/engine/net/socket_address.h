#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Pourwell
{
/// The pieces of a "ws" or "wss" address.
struct SocketAddress
{
    /// The host and port as they were written.
    std::string authority;
    std::string host;
    std::string port;
    /// The path and the query.
    std::string target;

    static bool IsSecure(std::string_view url);
    static std::optional<SocketAddress> Parse(std::string_view url);
};
} // namespace Pourwell
