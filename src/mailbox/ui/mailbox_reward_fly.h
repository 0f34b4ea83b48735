#pragma once

#include "mailbox/mail_records.h"
#include "mailbox/mailbox_reward_catalog.h"
#include "ui/reward_fly/reward_fly_plan.h"

namespace Pourwell::Mailbox
{
/// The flights of a paid claim, from the popup to the counters.
struct MailboxRewardFly
{
    /// Leaves out what has no icon, no counter or no amount.
    static RewardFlyRequests Build(const MailboxReceipt* receipt, const MailboxRewardCatalogSO* catalog);
};
} // namespace Pourwell::Mailbox
