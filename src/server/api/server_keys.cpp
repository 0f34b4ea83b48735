/*
 * Translates between enumerators and server texts where the enumerator's own name does not serve
 * as the text. Ad formats are derived by lowering the name, and error codes are looked up in a
 * fixed table.
 */
#include "server/api/server_keys.h"

#include "base/strings.h"

namespace Pourwell::Server
{
namespace
{
// Each code the server sends in upper case is paired with its enumerator here. An enumerator
// without a row cannot come out of ToErrorCode.
constexpr std::pair<std::string_view, ApiErrorCode> ErrorCodes[] = {
    {"NETWORK_ERROR", ApiErrorCode::NetworkError},       {"UNAUTHORIZED", ApiErrorCode::Unauthorized},
    {"INVALID_TOKEN", ApiErrorCode::InvalidToken},       {"VALIDATION_ERROR", ApiErrorCode::ValidationError},
    {"UNKNOWN_GAME", ApiErrorCode::UnknownGame},         {"NOT_FOUND", ApiErrorCode::NotFound},
    {"RATE_LIMITED", ApiErrorCode::RateLimited},         {"NAME_CHANGE_COOLDOWN", ApiErrorCode::NameChangeCooldown},
    {"NAME_NOT_ALLOWED", ApiErrorCode::NameNotAllowed},  {"BANNED", ApiErrorCode::Banned},
    {"ACCOUNT_CONFLICT", ApiErrorCode::AccountConflict}, {"SESSION_ACTIVE", ApiErrorCode::SessionActive},
    {"TICKET_EXPIRED", ApiErrorCode::TicketExpired},     {"INTERNAL_ERROR", ApiErrorCode::InternalError},
    {"ALREADY_CLAIMED", ApiErrorCode::AlreadyClaimed},   {"NOT_CLAIMED", ApiErrorCode::NotClaimed},
    {"MAIL_NOT_FOUND", ApiErrorCode::MailNotFound},      {"MAIL_EXPIRED", ApiErrorCode::MailExpired},
    {"MAINTENANCE", ApiErrorCode::Maintenance},          {"ACCOUNT_UNAVAILABLE", ApiErrorCode::AccountUnavailable},
    {"SAVE_UNAVAILABLE", ApiErrorCode::SaveUnavailable},
};
}

std::string ServerKeys::ToKey(AdFormat format)
{
    // AppOpen becomes "appopen": the words run together with no separator.
    return ToLower(EnumName(format));
}

ApiErrorCode ServerKeys::ToErrorCode(std::string_view raw)
{
    for (const auto& [text, code] : ErrorCodes)
    {
        // The comparison is exact, so "BANNED" is found but "banned" ends as Unknown.
        if (text == raw)
            return code;
    }
    return ApiErrorCode::Unknown;
}
} // namespace Pourwell::Server
