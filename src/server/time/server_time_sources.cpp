/*
 * Offers several ways to learn the server's time behind one interface, two of which wrap another
 * source. The wrappers ask their first source and go on to the fallback when it yields no positive
 * time. The plain sources read a session check or an HTTP Date header. An empty answer means that
 * no time was found, and the cancel token is passed down through each call.
 */
#include "server/time/server_time_sources.h"

#include "base/log.h"
#include "base/strings.h"
#include "engine/net/http.h"
#include "server/game_server.h"
#include "server/resources/server_resource_manager.h"

namespace Pourwell::Server
{
SocketFirstTimeApi::SocketFirstTimeApi(SocketTime socketTime, std::unique_ptr<IServerTimeApi> fallback)
    : _socketTime(std::move(socketTime)), _fallback(std::move(fallback))
{
}

Task<IServerTimeApi::Answer> SocketFirstTimeApi::GetServerTimeAsync(std::stop_token cancel)
{
    // A missing time and a non-positive one both lead to the fallback. Nothing is caught here, so
    // an exception from the socket source ends the call without asking the fallback.
    const std::int64_t epochMs = (co_await _socketTime(cancel)).value_or(0);
    if (epochMs > 0)
        co_return ServerTimeResponse{epochMs};
    co_return co_await _fallback->GetServerTimeAsync(cancel);
}

Task<IServerTimeApi::Answer> SessionCheckTimeApi::GetServerTimeAsync(std::stop_token cancel)
{
    if (!GameServer::IsLoggedIn())
        co_return std::nullopt;
    const std::optional<CheckResponse> check = co_await GameServer::CheckSessionAsync(cancel);
    if (!check || check->epochMs <= 0)
        co_return std::nullopt;
    co_return ServerTimeResponse{check->epochMs};
}

Task<IServerTimeApi::Answer> CdnTimeApi::GetServerTimeAsync(std::stop_token cancel)
{
    HttpRequest request;
    // HEAD asks for the headers alone, and the Date header is all that is needed.
    request.method = "HEAD";
    request.url = ServerResourceDefine::BaseUrl() + ServerResourceDefine::VersionPath;
    request.timeoutSeconds = TimeoutSeconds;
    const HttpResponse response = co_await Http::Send(request, cancel);
    // Only a failed connection is turned away here, because an error status such as 404 can still
    // carry a usable Date.
    if (response.result == HttpResult::ConnectionError)
        co_return std::nullopt;
    if (const auto epochMs = HttpDate::TryParseEpochMs(response.Header("Date").value_or("")))
        co_return ServerTimeResponse{*epochMs};
    Log::Warning("[CdnTime] Date 헤더 없음");
    co_return std::nullopt;
}

FallbackTimeApi::FallbackTimeApi(std::unique_ptr<IServerTimeApi> primary, std::unique_ptr<IServerTimeApi> fallback)
    : _primary(std::move(primary)), _fallback(std::move(fallback))
{
}

Task<IServerTimeApi::Answer> FallbackTimeApi::GetServerTimeAsync(std::stop_token cancel)
{
    try
    {
        const Answer answer = co_await _primary->GetServerTimeAsync(cancel);
        if (answer && answer->epochMs > 0)
            co_return answer;
    }
    catch (const CancelledError&)
    {
        // This handler must stand before the general one, or a cancellation would be logged as a
        // failure and start the fallback request.
        throw;
    }
    catch (const std::exception& error)
    {
        Log::Warning("[ServerTime] 게임 서버 시각 실패 — CDN 시각으로 대신한다: {0}", error);
    }
    // Reached after an empty or non-positive answer as well as after an error. The call stands
    // outside the handler because co_await is not allowed inside a catch block.
    co_return co_await _fallback->GetServerTimeAsync(cancel);
}

std::optional<std::int64_t> HttpDate::TryParseEpochMs(std::string_view header)
{
    // HTTP dates carry whole seconds, so the result is a multiple of 1000: ten seconds after the
    // epoch gives 10000.
    const std::optional<DateTime> date = DateTime::ParseHttp(Trim(header));
    return date ? std::optional(date->UnixMilliseconds()) : std::nullopt;
}
} // namespace Pourwell::Server
