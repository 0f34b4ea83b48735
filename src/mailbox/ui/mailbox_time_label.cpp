/*
 * Turns an expiry in milliseconds and a current time in seconds into the text of a mail's
 * remaining time. Both formatting methods rest on the same two checks, for no expiry and for
 * expired.
 */
#include "mailbox/ui/mailbox_time_label.h"

#include "base/format.h"
#include "localization/loc.h"

namespace Pourwell::Mailbox
{
namespace
{
constexpr std::int64_t MsPerMinute = 60'000;
constexpr std::int64_t MsPerHour = 3'600'000;
constexpr std::int64_t MsPerDay = 86'400'000;

// Meant for values above zero, which the expiry check ensures: 60,001 ms gives 2 minutes.
std::int64_t CeilDivide(std::int64_t value, std::int64_t divisor)
{
    return (value + divisor - 1) / divisor;
}

bool HasExpiry(std::int64_t expiresAtMs)
{
    return expiresAtMs >= 1;
}
} // namespace

// The moment of expiry itself counts as expired, as 0 ms are left.
bool MailboxTimeLabel::IsExpired(std::int64_t expiresAtMs, std::int64_t nowUnix)
{
    return HasExpiry(expiresAtMs) && expiresAtMs - nowUnix * 1000 < 1;
}

std::string MailboxTimeLabel::Format(std::int64_t expiresAtMs, std::int64_t nowUnix)
{
    if (!HasExpiry(expiresAtMs))
        return {};
    if (IsExpired(expiresAtMs, nowUnix))
        return Loc::Get(LocKey::Mail_Expired);
    const std::int64_t left = expiresAtMs - nowUnix * 1000;
    // The unit is chosen before rounding up, so 59.5 minutes read "60m", a full hour "1h" and one
    // millisecond more "2h".
    if (left < MsPerHour)
        return Pourwell::Format("{0}m", CeilDivide(left, MsPerMinute));
    if (left < MsPerDay)
        return Pourwell::Format("{0}h", CeilDivide(left, MsPerHour));
    return Pourwell::Format("{0}d", CeilDivide(left, MsPerDay));
}

std::string MailboxTimeLabel::FormatRemaining(std::int64_t expiresAtMs, std::int64_t nowUnix)
{
    if (!HasExpiry(expiresAtMs))
        return {};
    // Returned bare, so that "Expired" is not set into the "left" text.
    if (IsExpired(expiresAtMs, nowUnix))
        return Format(expiresAtMs, nowUnix);
    return Loc::Get(LocKey::Mail_TimeLeft, Format(expiresAtMs, nowUnix));
}
} // namespace Pourwell::Mailbox
