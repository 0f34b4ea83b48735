#pragma once

#include "engine/tasks/task.h"
#include "mailbox/mail_records.h"

namespace Pourwell::Mailbox
{
/// A mail call that the server refused or did not answer. Its message is the code.
class MailboxApiException : public Error
{
public:
    static constexpr int TooManyRequests = 429;

    MailboxApiException(const std::string& code, std::int64_t status, int retryAfterSeconds, bool notSent = false)
        : Error(code), Code(code), Status(status), RetryAfterSeconds(retryAfterSeconds), NotSent(notSent)
    {
    }

    bool IsRateLimit() const { return Status == TooManyRequests; }

    std::string Code;
    std::int64_t Status;
    int RetryAfterSeconds;
    /// The request never reached the server (it could not connect), so the server did nothing with it.
    bool NotSent;
};

namespace MailboxClaimErrorPolicy
{
/// Whether this refusal of a claim proves that the server has handed out nothing.
bool IsDefinitiveRejection(std::string_view code, std::int64_t status);
} // namespace MailboxClaimErrorPolicy

/// The server's mail calls, which fail with MailboxApiException. None can be cancelled: an answer must not be lost.
class IMailboxRepository
{
public:
    virtual ~IMailboxRepository() = default;

    virtual Task<std::vector<MailboxEntry>> ListAsync() = 0;
    virtual Task<MailboxReceipt> ClaimAsync(std::string id) = 0;
    /// Claims only the mail named, so that the server takes none that the claim will not pay for.
    virtual Task<MailboxReceipt> ClaimAllAsync(std::vector<std::string> ids) = 0;
    virtual Task<> DeleteAsync(std::string id) = 0;
};

class GameServerMailboxRepository final : public IMailboxRepository
{
public:
    Task<std::vector<MailboxEntry>> ListAsync() override;
    Task<MailboxReceipt> ClaimAsync(std::string id) override;
    Task<MailboxReceipt> ClaimAllAsync(std::vector<std::string> ids) override;
    Task<> DeleteAsync(std::string id) override;
};
} // namespace Pourwell::Mailbox
