#pragma once

#include "engine/tasks/task.h"

#include <optional>
#include <string_view>

namespace Pourwell::Server
{
struct ServerTimeResponse
{
    std::int64_t epochMs = 0;
};

/// A place to learn the server's time. It answers nothing when it has none.
class IServerTimeApi
{
public:
    using Answer = std::optional<ServerTimeResponse>;

    virtual ~IServerTimeApi() = default;
    virtual Task<Answer> GetServerTimeAsync(std::stop_token cancel) = 0;
};

/// The time of the socket's greeting, which costs no request, or else the fallback's.
class SocketFirstTimeApi : public IServerTimeApi
{
public:
    using SocketTime = std::function<Task<std::optional<std::int64_t>>(std::stop_token)>;

    SocketFirstTimeApi(SocketTime socketTime, std::unique_ptr<IServerTimeApi> fallback);
    Task<Answer> GetServerTimeAsync(std::stop_token cancel) override;

private:
    SocketTime _socketTime;
    std::unique_ptr<IServerTimeApi> _fallback;
};

/// The time in the game server's session check, while logged in.
class SessionCheckTimeApi : public IServerTimeApi
{
public:
    Task<Answer> GetServerTimeAsync(std::stop_token cancel) override;
};

/// The Date header of the data server's answer, whatever its status.
class CdnTimeApi : public IServerTimeApi
{
public:
    static constexpr int TimeoutSeconds = 5;

    Task<Answer> GetServerTimeAsync(std::stop_token cancel) override;
};

/// Asks the fallback when the primary has no time or fails.
class FallbackTimeApi : public IServerTimeApi
{
public:
    FallbackTimeApi(std::unique_ptr<IServerTimeApi> primary, std::unique_ptr<IServerTimeApi> fallback);
    Task<Answer> GetServerTimeAsync(std::stop_token cancel) override;

private:
    std::unique_ptr<IServerTimeApi> _primary;
    std::unique_ptr<IServerTimeApi> _fallback;
};

class HttpDate
{
public:
    static std::optional<std::int64_t> TryParseEpochMs(std::string_view header);
};
} // namespace Pourwell::Server
