#pragma once

#include "base/json_value.h"

#include <memory>

namespace Pourwell::LocalServer
{
enum class Status
{
    Ok = 200,
    NotModified = 304,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    Conflict = 409,
    TooLarge = 413,
    TooManyRequests = 429,
    InternalError = 500,
    Unavailable = 503
};

struct Request
{
    std::string method;
    /// The path and the query, still escaped.
    std::string target;
    std::string authorization{};
    std::string ifModifiedSince{};
    std::string body{};

    /// The unescaped pieces between the path's slashes.
    std::vector<std::string> PathSegments() const;
    /// Empty when absent.
    std::string Query(std::string_view name) const;
};

struct Reply
{
    Status status = Status::Ok;
    std::string body{};
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers{};
    /// The request was carried out, and the connection is closed in place of its answer.
    bool lost = false;
    /// On the server's clock: the answer leaves no sooner. 0 sends it at once.
    std::int64_t dueMs = 0;
};

/// Ends a call with an error body, and undoes what the call has changed.
class Refusal : public Error
{
public:
    /// The details are further members of the error.
    Refusal(Status status, std::string code, const std::string& message, Json details = Json::Object());

    static Refusal Invalid(const std::string& message) { return {Status::BadRequest, "VALIDATION_ERROR", message}; }
    static Refusal NotFound(const std::string& message) { return {Status::NotFound, "NOT_FOUND", message}; }
    static Refusal Forbidden(const std::string& message) { return {Status::Forbidden, "FORBIDDEN", message}; }

    Reply ToReply() const;

private:
    Status _status;
    std::string _code;
    Json _details;
};

/// A refusal whose changes are kept.
class CommittedRefusal : public Refusal
{
public:
    using Refusal::Refusal;
};

/// The server's end of a player's socket. Both calls only queue, from any thread, and keep their order.
class PushChannel
{
public:
    static constexpr int Replaced = 4000;
    static constexpr int BadToken = 4401;
    static constexpr int InMaintenance = 4503;
    /// Cuts the connection without a close frame.
    static constexpr int Cut = 1006;

    virtual ~PushChannel() = default;
    virtual void Send(std::string text) = 0;
    virtual void Close(int code) = 0;
};
} // namespace Pourwell::LocalServer
