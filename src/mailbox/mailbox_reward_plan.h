#pragma once

#include "mailbox/mail_records.h"

#include <span>

namespace Pourwell::Mailbox
{
/// The server's numbers for what a mail can hold.
POURWELL_ENUM(MailItem, Gold = 1, UnlimitedHeartMinutes, FreezeTimer, Split, FocusedFill, Vacuum, SeasonPassPremium,
              AdsRemove);

/// All of the player's that mail can change.
struct MailboxEconomy
{
    int Gold = 0;
    int FreezeTimer = 0;
    int Split = 0;
    int FocusedFill = 0;
    int Vacuum = 0;
    std::int64_t HeartEndsAtUnix = 0;
    bool SeasonPassActive = false;
    bool SeasonPassPremium = false;
    bool AdsRemoved = false;

    bool operator==(const MailboxEconomy&) const = default;
};

/// Rewards or a receipt that must not be granted.
class MailboxRewardException : public Error
{
public:
    using Error::Error;
};

namespace MailboxRewardPlan
{
inline constexpr int MaxSupportedItem = static_cast<int>(MailItem::AdsRemove);

constexpr bool IsSupported(int item)
{
    return item >= 1 && item <= MaxSupportedItem;
}

/// The economy with the rewards. Throws MailboxRewardException for an amount that is not positive or does not fit,
/// and for a season pass while no season runs.
MailboxEconomy Calculate(std::span<const MailReward> rewards, MailboxEconomy current, std::int64_t grantedAtUnix);
/// Whether the rewards hold a season pass while no season runs: it has nowhere to go, and its mail waits for one.
bool WaitsForASeason(std::span<const MailReward> rewards, const MailboxEconomy& economy);
} // namespace MailboxRewardPlan
} // namespace Pourwell::Mailbox
