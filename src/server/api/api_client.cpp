/*
 * Turns a method, a path and an optional JSON body into one HTTP exchange, and its outcome into
 * parsed JSON or an exception. SendAsync builds the request, waits, then tests the outcome in a
 * fixed order: never sent, network failure, refusal by status, unusable body. ThrowRefusal and
 * ParseAnswer deal with the last two.
 */
#include "server/api/api_client.h"

#include "base/log.h"
#include "base/strings.h"
#include "engine/net/http.h"

namespace Pourwell::Server
{
namespace
{
constexpr int FirstErrorStatus = 400;
// The quotes are part of the search text, so a key matches as a whole and not as the tail of a
// longer one.
constexpr std::string_view QuotedCredentialKeys[] = {"\"token\"", "\"guestId\"", "\"socialId\"", "\"ticket\""};

// An empty code tells ThrowRefusal that the body held no such error.
struct ApiError
{
    std::string code;
    std::string message;
    int retryAfterSec = 0;
    std::int64_t endsAt = 0;
    std::string ticket;
    int ticketExpiresInSec = 0;
    std::optional<ConflictSide> guest;
    std::optional<ConflictSide> social;

    POURWELL_JSON_FIELDS(code, message, retryAfterSec, endsAt, ticket, ticketExpiresInSec, guest, social)
};

struct ApiErrorResponse
{
    ApiError error;

    POURWELL_JSON_FIELDS(error)
};

/// Works on the text, so that a body which was cut short gives nothing away either.
std::string MaskCredentials(std::string text)
{
    for (const std::string_view key : QuotedCredentialKeys)
    {
        // The replaced text lies behind this position, so the search can go on from the next
        // character of the changed text.
        for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1))
        {
            // A null or a number has no opening quote and stays as it is.
            const std::size_t quote = text.find_first_not_of(": \t\r\n", at + key.size());
            if (quote == std::string::npos || text[quote] != '"')
                continue;
            std::size_t end = quote + 1;
            // An escaped quote does not end the value. In a body cut off inside the value, all the
            // rest is masked: "token":"ab becomes "token":"***. An end past the text does no harm,
            // since replace clamps the count.
            while (end < text.size() && text[end] != '"')
                end += text[end] == '\\' ? 2 : 1;
            text.replace(quote + 1, end - quote - 1, CredentialMask);
        }
    }
    return text;
}

ApiError ReadError(const std::string& text)
{
    // A body that is not JSON, such as a proxy's HTML page, must not hide the status behind a
    // parse error.
    try
    {
        return FromJsonText<ApiErrorResponse>(text, {.lenient = true}).error;
    }
    catch (const JsonError&)
    {
        return {};
    }
}

[[noreturn]] void ThrowRefusal(const HttpResponse& response)
{
    // An absent, unreadable or negative wait becomes 0.
    const int retryAfterSec = std::max(0, ParseInt(response.Header("Retry-After").value_or("")).value_or(0));
    const ApiError error = ReadError(response.body);
    if (error.code.empty())
        throw ApiException("UNKNOWN", response.body, response.status, retryAfterSec);
    if (ServerKeys::ToErrorCode(error.code) == ApiErrorCode::AccountConflict)
    {
        throw AccountConflictException(error.code, error.message, response.status, error.ticket,
                                       error.ticketExpiresInSec, error.guest, error.social);
    }
    // The longer wait wins: 30 in the body and 10 in the header give 30.
    throw ApiException(error.code, error.message, response.status, std::max(error.retryAfterSec, retryAfterSec),
                       error.endsAt);
}

Json ParseAnswer(const HttpResponse& response)
{
    Json json;
    try
    {
        // A blank body skips the parser and ends at the null check below, as does a literal null.
        if (!IsBlank(response.body))
            json = Json::Parse(response.body);
    }
    catch (const JsonError& error)
    {
        throw ApiException::BadResponse(MaskCredentials(error.what()), response.status);
    }
    if (json.IsNull())
        throw ApiException::BadResponse("빈 응답", response.status);
    return json;
}
} // namespace

ApiClient::ApiClient(std::string_view gameBaseUrl, int timeoutSec, bool verboseLog)
    : _baseUrl(TrimEnd(gameBaseUrl, "/")), _timeoutSec(timeoutSec), _verboseLog(verboseLog)
{
}

// A coroutine, so it takes its arguments by value: references could dangle across the wait.
Task<ApiClient::Answer> ApiClient::SendAsync(std::string method, std::string path, Body body,
                                             std::stop_token cancel) const
{
    HttpRequest request;
    request.method = method;
    request.url = _baseUrl + path;
    request.timeoutSeconds = _timeoutSec;
    if (!_token.empty())
        request.headers.emplace_back("Authorization", "Bearer " + _token);
    if (body)
    {
        request.body = body->Dump();
        request.headers.emplace_back("Content-Type", "application/json");
    }
    const bool verbose = _verboseLog; // The client may be gone when the answer comes.
    if (verbose)
        Log::Info("[Server] → {0} {1}{2}", method, path, body ? " " + MaskCredentials(request.body) : "");

    const HttpResponse response = co_await Http::Send(std::move(request), cancel);
    // Goes first, because the next branch gives the same code but not the WasNotSent mark.
    if (response.notSent)
        throw ApiException::NotSent(response.error);
    if (response.result == HttpResult::ConnectionError || response.result == HttpResult::DataProcessingError)
        throw ApiException("NETWORK_ERROR", response.error, 0);
    if (verbose)
        Log::Info("[Server] ← {0} {1} {2}", response.status, path, MaskCredentials(response.body));
    if (response.status >= FirstErrorStatus)
        ThrowRefusal(response);
    co_return Answer{response.status, ParseAnswer(response)};
}
} // namespace Pourwell::Server
