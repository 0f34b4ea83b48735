/*
 * Checks each request before it leaves and builds the responses that callers see. Send refuses
 * what cannot go out, raises short time-outs, and then hands the request to the transport that was
 * set or, without one, to curl. Get goes through Send as well, so the same checks apply to it.
 */
#include "engine/net/http.h"

#include "base/format.h"
#include "base/strings.h"
#include "engine/net/curl_transport.h"
#include "engine/system/device.h"
#include "engine/system/engine_state.h"
#include "engine/tasks/wait.h"

namespace Pourwell
{
namespace
{
constexpr int FirstErrorStatus = 400;

struct HttpState
{
    Http::Transport transport;
    int shortestTimeoutSeconds = 0;
};

bool BreaksLines(const std::pair<std::string, std::string>& header)
{
    // A break inside a name or value would start a new header line: the value "a\r\nX: 1" would go
    // out as two headers.
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

/// Like a real failure it takes a frame, so that a loop of retries cannot spin.
Task<HttpResponse> Refuse(std::string error, std::stop_token cancel)
{
    // The arguments are taken by value because the coroutine resumes after Send has returned.
    co_await Wait::NextFrame(cancel);
    co_return HttpResponse::NotSent(error);
}
} // namespace

std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name)
{
    for (const auto& [key, value] : headers)
    {
        if (EqualsIgnoreCase(key, name))
            return value;
    }
    return std::nullopt;
}

HttpResponse HttpResponse::Answer(int status, std::string body, HttpHeaders headers)
{
    // 399 is still a Success with an empty error, while 404 is a ProtocolError with the error
    // "HTTP 404". Its headers and body are kept in both cases.
    const bool refused = status >= FirstErrorStatus;
    return {.result = refused ? HttpResult::ProtocolError : HttpResult::Success,
            .status = status,
            .headers = std::move(headers),
            .body = std::move(body),
            .error = refused ? Format("HTTP {0}", status) : ""};
}

HttpResponse HttpResponse::ConnectionFailure(std::string error)
{
    // The fields left out keep their defaults, so the result is ConnectionError and the status 0.
    // NotSent and Timeout rely on the same defaults.
    return {.error = std::move(error)};
}

HttpResponse HttpResponse::NotSent(std::string error)
{
    return {.error = std::move(error), .notSent = true};
}

HttpResponse HttpResponse::Timeout()
{
    return {.error = "Request timeout", .timedOut = true};
}

Task<HttpResponse> Http::Send(HttpRequest request, std::stop_token cancel)
{
    // Comes first, so a stopped token wins over the refusals below. The error travels in the task
    // and is not thrown from this call.
    if (cancel.stop_requested())
        return Task<HttpResponse>::Failed(CancelledError());
    if (!Device::IsNetworkReachable())
        return Refuse("The network is not reachable", cancel);
    if (std::ranges::any_of(request.headers, BreaksLines))
        return Refuse("A header holds a line break", cancel);
    // 0 must stay out of this, since raising it would put a limit on a request that has none. With
    // a shortest time-out of 30, 5 becomes 30, while 60 and 0 stay as they are.
    if (request.timeoutSeconds > 0)
        request.timeoutSeconds = std::max(request.timeoutSeconds, EngineState<HttpState>().shortestTimeoutSeconds);
    if (const Transport& transport = EngineState<HttpState>().transport)
        return transport(std::move(request), std::move(cancel));
    return SendWithCurl(std::move(request), std::move(cancel));
}

Task<HttpResponse> Http::Get(std::string url, int timeoutSeconds, std::stop_token cancel)
{
    return Send({.url = std::move(url), .timeoutSeconds = timeoutSeconds}, std::move(cancel));
}

void Http::SetTransport(Transport transport)
{
    EngineState<HttpState>().transport = std::move(transport);
}

void Http::SetShortestTimeout(int seconds)
{
    // With 0, the maximum taken in Send changes nothing.
    EngineState<HttpState>().shortestTimeoutSeconds = std::max(0, seconds);
}
} // namespace Pourwell
