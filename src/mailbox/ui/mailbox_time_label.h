#pragma once

#include <cstdint>
#include <string>

namespace Pourwell::Mailbox
{
/// The time that a mail has left, as its row and its detail show it.
struct MailboxTimeLabel
{
    /// A mail without an expiry never expires.
    static bool IsExpired(std::int64_t expiresAtMs, std::int64_t nowUnix);
    /// "Expired", or what is left rounded up: minutes below an hour, hours below a day, else days. Empty for a mail
    /// without an expiry.
    static std::string Format(std::int64_t expiresAtMs, std::int64_t nowUnix);
    /// "Expired", or "{0} left". Empty for a mail without an expiry.
    static std::string FormatRemaining(std::int64_t expiresAtMs, std::int64_t nowUnix);
};
} // namespace Pourwell::Mailbox
