/*
 * Takes a request's target apart and turns a refusal into the JSON reply that the client gets.
 */
#include "local_server/messages.h"

#include "base/encoding.h"
#include "base/strings.h"

namespace Pourwell::LocalServer
{
std::vector<std::string> Request::PathSegments() const
{
    // Split first and unescaped after, so an escaped slash stays within its piece: /a%2Fb/c gives
    // "a/b" and "c".
    std::vector<std::string> segments = Split(TrimStart(target.substr(0, target.find('?')), "/"), '/');
    for (std::string& segment : segments)
        segment = UnescapeUri(segment);
    return segments;
}

std::string Request::Query(std::string_view name) const
{
    const std::size_t start = target.find('?');
    if (start == std::string::npos)
        return {};
    const std::string prefix = std::string(name) + "=";
    for (const std::string& pair : Split(target.substr(start + 1), '&'))
    {
        // The first match wins. Pluses become spaces before the unescaping, so that an escaped
        // plus, %2B, is still a plus afterwards.
        if (pair.starts_with(prefix))
            return UnescapeUri(ReplaceAll(pair.substr(prefix.size()), "+", " "));
    }
    return {};
}

Refusal::Refusal(Status status, std::string code, const std::string& message, Json details)
    : Error(message), _status(status), _code(std::move(code)), _details(std::move(details))
{
}

Reply Refusal::ToReply() const
{
    Json error = Json::Object({{"code", _code}, {"message", what()}});
    for (const JsonMember& detail : _details.Members())
        error.Set(detail.key, detail.value);
    Reply reply{_status, Json::Object({{"error", error}}).Dump()};
    // A wait given among the details is repeated as the standard HTTP header.
    if (error.Has("retryAfterSec"))
        reply.headers.emplace_back("Retry-After", error["retryAfterSec"].Dump());
    return reply;
}
} // namespace Pourwell::LocalServer
