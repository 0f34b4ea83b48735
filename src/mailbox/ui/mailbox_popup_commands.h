#pragma once

#include "engine/canvas/ui_rect.h"
#include "engine/tasks/task.h"
#include "mailbox/mail_records.h"
#include "mailbox/mailbox_reward_catalog.h"
#include "mailbox/mailbox_service.h"

#include <string>

namespace Pourwell::Mailbox
{
/// What the mailbox popup and the mail's detail popup both do with their buttons and with a paid claim.
struct MailboxPopupCommands
{
    /// Awaits a command of the service. What it lets out is logged as "[Mailbox] <handler> handler failed: ...".
    static Task<> Run(Task<> command, std::string handler);
    static Task<> Run(Task<MailboxCommandResult> command, std::string handler);
    /// Writes to support with what the mailbox knows of the player.
    static void ContactSupport();
    /// A claim that stopped because the server gave no answer may be settled by the server's list now: the mailbox
    /// opened again takes it up, as the next login would.
    static void TakeUpStoppedClaim(const MailboxService& service);
    /// Registers the scene's gold counter when the scene has not, so that it shows above the dim while a mailbox
    /// popup is on top, and the coins of a claim are seen to arrive.
    static void LiftSceneCurrency();
    /// The goods of a paid claim fly from the popup to their counters.
    static void FlyReward(UiRect& from, const MailboxReceipt& receipt, const MailboxRewardCatalogSO& catalog);
};
} // namespace Pourwell::Mailbox
