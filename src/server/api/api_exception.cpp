/*
 * Builds the exceptions that carry a failed server call to its caller, with the code kept as text
 * beside the enum value it maps to. The two factories fix that code for failures found on this
 * side, and DescribeError chooses the text for the log.
 */
#include "server/api/api_exception.h"

#include "base/format.h"

namespace Pourwell::Server
{
// The text is mapped before it is moved away. This rests on _code being declared ahead of
// _rawCode, since members are initialised in that order.
ApiException::ApiException(std::string rawCode, const std::string& message, std::int64_t statusCode, int retryAfterSec,
                           std::int64_t endsAtMs)
    : Error(message), _code(ServerKeys::ToErrorCode(rawCode)), _rawCode(std::move(rawCode)), _statusCode(statusCode),
      _retryAfterSec(retryAfterSec), _endsAtMs(endsAtMs)
{
}

ApiException ApiException::BadResponse(const std::string& message, int statusCode)
{
    return {"BAD_RESPONSE", message, statusCode};
}

ApiException ApiException::NotSent(const std::string& message)
{
    // The constructor takes no such mark, so it is set afterwards.
    ApiException error("NETWORK_ERROR", message, 0);
    error._notSent = true;
    return error;
}

std::string ApiException::ToString() const
{
    return Format("[{0}/{1}] {2}", _rawCode, _statusCode, what());
}

AccountConflictException::AccountConflictException(std::string rawCode, const std::string& message,
                                                   std::int64_t statusCode, std::string ticket, int expiresInSec,
                                                   std::optional<ConflictSide> guest,
                                                   std::optional<ConflictSide> social)
    : ApiException(std::move(rawCode), message, statusCode), _ticket(std::move(ticket)), _expiresInSec(expiresInSec),
      _guest(std::move(guest)), _social(std::move(social))
{
}

std::string DescribeError(const std::exception& error)
{
    // The pointer form gives null for other errors instead of throwing, and it matches
    // AccountConflictException too.
    const auto* apiError = dynamic_cast<const ApiException*>(&error);
    return apiError ? apiError->ToString() : error.what();
}
} // namespace Pourwell::Server
