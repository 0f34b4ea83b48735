/*
 * Splits a web socket address into the pieces needed to connect and to ask for the upgrade, or
 * returns nothing if it is malformed.
 */
#include "engine/net/socket_address.h"

#include "base/strings.h"

namespace Pourwell
{
bool SocketAddress::IsSecure(std::string_view url)
{
    return StartsWithIgnoreCase(url, "wss://");
}

std::optional<SocketAddress> SocketAddress::Parse(std::string_view url)
{
    constexpr auto Nowhere = std::string_view::npos;
    if ((!IsSecure(url) && !StartsWithIgnoreCase(url, "ws://")) || url.find_first_of(" \r\n") != Nowhere)
        return std::nullopt;

    const std::string_view rest = url.substr(url.find("//") + 2);
    SocketAddress address;
    address.authority = rest.substr(0, rest.find_first_of("/?"));
    address.target = rest.substr(address.authority.size());
    if (!address.target.starts_with('/'))
        address.target.insert(0, "/");

    // An IPv6 host stands in brackets, and has colons of its own.
    const std::size_t colon = address.authority.ends_with(']') ? Nowhere : address.authority.rfind(':');
    // "[::1]:81" gives the host "::1" and the port "81". "[::1]" alone has no port and gets the
    // scheme's default.
    address.host = TrimEnd(TrimStart(address.authority.substr(0, colon), "["), "]");
    address.port = colon != Nowhere ? address.authority.substr(colon + 1) : IsSecure(url) ? "443" : "80";
    if (address.host.empty() || !ParseInt(address.port))
        return std::nullopt;
    return address;
}
} // namespace Pourwell
