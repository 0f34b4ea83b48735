#pragma once

#include "engine/tasks/task.h"
#include "server/api/api_exception.h"

namespace Pourwell::Server
{
/// What stands in the log in place of a credential.
inline constexpr const char* CredentialMask = "***";

/// Sends one JSON request a call, and turns the answer into a record or an ApiException. It never retries.
class ApiClient
{
public:
    using Body = std::optional<Json>;

    ApiClient(std::string_view gameBaseUrl, int timeoutSec, bool verboseLog);

    /// The bearer token. A request uses the one that is set when it starts.
    const std::string& Token() const { return _token; }
    void SetToken(std::string token) { _token = std::move(token); }

    template <typename T>
    Task<T> GetAsync(const std::string& path, std::stop_token cancel) const
    {
        return Read<T>(SendAsync("GET", path, std::nullopt, cancel));
    }

    template <typename T>
    Task<T> DeleteAsync(const std::string& path, std::stop_token cancel) const
    {
        return Read<T>(SendAsync("DELETE", path, std::nullopt, cancel));
    }

    template <typename T>
    Task<T> PostAsync(const std::string& path, const Body& body, std::stop_token cancel) const
    {
        return Read<T>(SendAsync("POST", path, body, cancel));
    }

    template <typename T>
    Task<T> PutAsync(const std::string& path, const Body& body, std::stop_token cancel) const
    {
        return Read<T>(SendAsync("PUT", path, body, cancel));
    }

    template <typename T>
    Task<T> SendPatchAsync(const std::string& path, const Body& body, std::stop_token cancel) const
    {
        return Read<T>(SendAsync("PATCH", path, body, cancel));
    }

private:
    struct Answer
    {
        int status = 0;
        Json json;
    };

    template <typename T>
    static Task<T> Read(Task<Answer> exchange)
    {
        const Answer answer = co_await exchange;
        try
        {
            co_return FromJson<T>(answer.json, {.lenient = true});
        }
        catch (const JsonError& error)
        {
            throw ApiException::BadResponse(error.what(), answer.status);
        }
    }

    Task<Answer> SendAsync(std::string method, std::string path, Body body, std::stop_token cancel) const;

    std::string _baseUrl;
    int _timeoutSec;
    bool _verboseLog;
    std::string _token;
};
} // namespace Pourwell::Server
