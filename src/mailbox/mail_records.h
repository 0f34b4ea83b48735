#pragma once

#include "base/json.h"

#include <cstdint>
#include <string>
#include <vector>

// Where a list is optional, the server may have left it out, which is not the same as an empty one.
namespace Pourwell::Mailbox
{
struct MailReward
{
    /// A MailItem. Other numbers are passed over when granting.
    int Item = 0;
    int Value = 0;

    bool operator==(const MailReward&) const = default;
    POURWELL_JSON_FIELDS(Item, Value)
};

using MailRewards = std::vector<MailReward>;

/// One mail. Times are Unix milliseconds.
struct MailboxEntry
{
    std::string Id;
    std::string Title;
    std::string Body;
    std::optional<MailRewards> Rewards;
    std::int64_t SentAtMs = 0;
    /// 0 or less is never.
    std::int64_t ExpiresAtMs = 0;
    bool Received = false;
    bool Personal = false;
};

/// What the server has handed out for one claim.
struct MailboxReceipt
{
    std::optional<std::vector<std::string>> ClaimedIds;
    std::optional<MailRewards> Rewards;

    bool Lists(const std::string& id) const
    {
        return ClaimedIds && std::ranges::find(*ClaimedIds, id) != ClaimedIds->end();
    }
    POURWELL_JSON_FIELDS(ClaimedIds, Rewards)
};

/// Whose mail a list or a claim is.
struct MailboxSession
{
    /// Empty while nobody is logged in.
    std::string AccountKey;
    /// Grows with every login and every expiry.
    std::int64_t Epoch = 0;
    std::int64_t EconomyGeneration = 0;
    /// Whether mail may be acted on now.
    bool Ready = false;

    bool Same(const MailboxSession& other) const
    {
        return AccountKey == other.AccountKey && Epoch == other.Epoch && EconomyGeneration == other.EconomyGeneration;
    }
};
} // namespace Pourwell::Mailbox
