/*
 * Carries the mailbox's list, claim and delete calls to the game server and turns the answers into
 * mailbox records. The calls pass through one wrapper, so a server error reaches the caller as
 * MailboxApiException. Reward lists keep the difference between left out and empty on the way.
 */
#include "mailbox/mailbox_repository.h"

#include "server/game_server.h"

namespace Pourwell::Mailbox
{
using Server::GameServer;

namespace
{
/// The call, with the server's error turned into the mailbox's, which keeps whether the request left at all.
template <typename T>
Task<T> AsMailboxError(Task<T> call)
{
    try
    {
        // The call has to be awaited inside the try, because its exception comes out at the await.
        // Exceptions of other types pass through unchanged.
        co_return co_await call;
    }
    catch (const Server::ApiException& error)
    {
        throw MailboxApiException(error.RawCode(), error.StatusCode(), error.RetryAfterSec(), error.WasNotSent());
    }
}

std::optional<MailRewards> ToRewards(const std::optional<Server::RewardList>& sent)
{
    if (!sent)
        return {};
    MailRewards rewards;
    for (const Server::Reward& reward : *sent)
        rewards.push_back({reward.item, reward.value});
    return rewards;
}
} // namespace

bool MailboxClaimErrorPolicy::IsDefinitiveRejection(std::string_view code, std::int64_t status)
{
    using Refusal = std::pair<std::string_view, std::int64_t>;
    // Code and status must match as a pair: MAIL_EXPIRED with 400 is definitive, but the same code
    // with 404 is not. A refusal outside this list leaves open whether the server handed something
    // out.
    constexpr std::array Definitive{
        Refusal{"UNAUTHORIZED", 401},   Refusal{"INVALID_TOKEN", 401},   Refusal{"BANNED", 403},
        Refusal{"MAIL_NOT_FOUND", 404}, Refusal{"ALREADY_CLAIMED", 409}, Refusal{"VALIDATION_ERROR", 400},
        Refusal{"MAIL_EXPIRED", 400},   Refusal{"RATE_LIMITED", 429},
    };
    return std::ranges::find(Definitive, Refusal{code, status}) != Definitive.end();
}

Task<std::vector<MailboxEntry>> GameServerMailboxRepository::ListAsync()
{
    std::vector<MailboxEntry> entries;
    for (const Server::MailEntry& mail : co_await AsMailboxError(GameServer::GetMailAsync()))
        entries.push_back({mail.id, mail.title, mail.body, ToRewards(mail.rewards), mail.at, mail.expireAt,
                           mail.received, mail.personal});
    co_return entries;
}

Task<MailboxReceipt> GameServerMailboxRepository::ClaimAsync(std::string id)
{
    const auto answer = co_await AsMailboxError(GameServer::ClaimMailDetailedAsync(id));
    // The id comes from the answer and not from the request, so that Lists tells what the server
    // says it claimed.
    co_return MailboxReceipt{std::vector{answer.id}, ToRewards(answer.rewards)};
}

Task<MailboxReceipt> GameServerMailboxRepository::ClaimAllAsync(std::vector<std::string> ids)
{
    const auto answer = co_await AsMailboxError(GameServer::ClaimAllMailDetailedAsync(std::move(ids)));
    co_return MailboxReceipt{answer.claimed, ToRewards(answer.rewards)};
}

Task<> GameServerMailboxRepository::DeleteAsync(std::string id)
{
    return AsMailboxError(GameServer::DeleteMailAsync(std::move(id)));
}
} // namespace Pourwell::Mailbox
