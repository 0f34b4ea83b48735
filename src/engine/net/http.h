#pragma once

#include "base/enum.h"
#include "engine/tasks/task.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Pourwell
{
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// The value of the first header of that name, in any case.
std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name);

struct HttpRequest
{
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::string body;
    /// For the whole exchange; 0 is no limit.
    int timeoutSeconds = 0;
    /// Told, on the frame loop, how much of the answer has come, from 0 to 1.
    std::function<void(float)> onProgress;
};

/// ProtocolError is an answer with a status of 400 or more.
POURWELL_ENUM(HttpResult, Success, ConnectionError, ProtocolError, DataProcessingError);

struct HttpResponse
{
    HttpResult result = HttpResult::ConnectionError;
    /// 0 when no answer came.
    int status = 0;
    HttpHeaders headers;
    std::string body;
    /// Empty on success.
    std::string error;
    bool timedOut = false;
    /// The request surely never reached the server: it was refused before it left, the host was not found, or
    /// nothing took the connection, and no byte of it was sent.
    bool notSent = false;

    /// With the result and error that the status implies.
    static HttpResponse Answer(int status, std::string body = {}, HttpHeaders headers = {});
    static HttpResponse ConnectionFailure(std::string error);
    static HttpResponse NotSent(std::string error);
    static HttpResponse Timeout();

    bool IsSuccess() const { return result == HttpResult::Success; }
    std::optional<std::string> Header(std::string_view name) const { return FindHeader(headers, name); }
};

/// Non-blocking HTTP and HTTPS, with certificates verified and redirects followed.
class Http
{
public:
    using Transport = std::function<Task<HttpResponse>(HttpRequest request, std::stop_token cancel)>;

    /// A failure is a response, not an exception; only a stopped token throws, CancelledError.
    static Task<HttpResponse> Send(HttpRequest request, std::stop_token cancel = {});
    static Task<HttpResponse> Get(std::string url, int timeoutSeconds = 0, std::stop_token cancel = {});

    /// For tests: takes the network's place. An empty one brings the network back.
    static void SetTransport(Transport transport);
    /// For a player on a virtual clock that stands still while a request is under way, for up to that long: a request
    /// with a shorter time-out would time out on a busy machine while no time passes in the game. 0 lifts it.
    static void SetShortestTimeout(int seconds);
};
} // namespace Pourwell
