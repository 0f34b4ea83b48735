#pragma once

#include "base/errors.h"
#include "server/api/player_records.h"
#include "server/api/server_keys.h"

namespace Pourwell::Server
{
/// A server call that was refused, got no answer, or got one that cannot be used.
class ApiException : public Error
{
public:
    ApiException(std::string rawCode, const std::string& message, std::int64_t statusCode, int retryAfterSec = 0,
                 std::int64_t endsAtMs = 0);

    static ApiException BadResponse(const std::string& message, int statusCode);
    /// A network error of a request that surely never reached the server, so that it did nothing.
    static ApiException NotSent(const std::string& message);

    ApiErrorCode Code() const { return _code; }
    const std::string& RawCode() const { return _rawCode; }
    /// 0 when no answer arrived.
    std::int64_t StatusCode() const { return _statusCode; }
    int RetryAfterSec() const { return _retryAfterSec; }
    std::int64_t EndsAtMs() const { return _endsAtMs; }
    bool IsAuthError() const { return _code == ApiErrorCode::Unauthorized || _code == ApiErrorCode::InvalidToken; }
    bool WasNotSent() const { return _notSent; }
    /// "[RATE_LIMITED/429] message".
    std::string ToString() const;

private:
    ApiErrorCode _code;
    std::string _rawCode;
    std::int64_t _statusCode;
    int _retryAfterSec;
    std::int64_t _endsAtMs;
    bool _notSent = false;
};

/// The device's guest account and the social account differ, and the player must choose.
class AccountConflictException : public ApiException
{
public:
    AccountConflictException(std::string rawCode, const std::string& message, std::int64_t statusCode,
                             std::string ticket, int expiresInSec, std::optional<ConflictSide> guest,
                             std::optional<ConflictSide> social);

    const std::string& Ticket() const { return _ticket; }
    int ExpiresInSec() const { return _expiresInSec; }
    const std::optional<ConflictSide>& Guest() const { return _guest; }
    const std::optional<ConflictSide>& Social() const { return _social; }

private:
    std::string _ticket;
    int _expiresInSec;
    std::optional<ConflictSide> _guest;
    std::optional<ConflictSide> _social;
};

/// For the log: the text form of an ApiException, and the message of any other error.
std::string DescribeError(const std::exception& error);
} // namespace Pourwell::Server
