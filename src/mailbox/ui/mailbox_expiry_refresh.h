#pragma once

#include <cstdint>

namespace Pourwell::Mailbox
{
class MailboxService;

/// Asks for a fresh list once for each mail whose expiry has passed while a mailbox screen is open, however many
/// screens tick, and again only if the server gives the mail another expiry.
struct MailboxExpiryRefresh
{
    static void Tick(MailboxService* service, std::int64_t nowUnix);
};
} // namespace Pourwell::Mailbox
