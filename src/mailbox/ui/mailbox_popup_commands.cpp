#include "mailbox/ui/mailbox_popup_commands.h"

#include "account/shell/support.h"
#include "app/root/game_services.h"
#include "base/log.h"
#include "engine/scene/scenes.h"
#include "mailbox/mailbox_runtime.h"
#include "mailbox/ui/mailbox_reward_fly.h"
#include "ui/reward_fly/reward_fly.h"
#include "ui/scene_currency.h"
#include "ui/ui_manager.h"

namespace Pourwell::Mailbox
{
namespace
{
/// The service shows the outcome through its notices, so only an error is left to tell.
template <typename T>
Task<> LogFailure(Task<T> command, std::string handler)
{
    try
    {
        co_await command;
    }
    catch (const std::exception& error)
    {
        Log::Error("[Mailbox] {0} handler failed: {1}", handler, error.what());
    }
}
} // namespace

Task<> MailboxPopupCommands::Run(Task<> command, std::string handler)
{
    return LogFailure(std::move(command), std::move(handler));
}

Task<> MailboxPopupCommands::Run(Task<MailboxCommandResult> command, std::string handler)
{
    return LogFailure(std::move(command), std::move(handler));
}

void MailboxPopupCommands::ContactSupport()
{
    Account::SupportMail::Contact(MailboxRuntime::BuildSupportContext());
}

void MailboxPopupCommands::TakeUpStoppedClaim(const MailboxService& service)
{
    const MailboxSnapshot snapshot = service.Snapshot();
    if (snapshot.NoticeCode == MailboxNotice::NeedsAttention && !snapshot.Busy)
        MailboxRuntime::OnAccountReadyAsync();
}

void MailboxPopupCommands::LiftSceneCurrency()
{
    UIManager& ui = GameServices::UI();
    if (ui.SceneCurrency())
        return;
    for (const Ref<Component>& component : Scenes::FindAll<Component>())
    {
        if (const Ref<ISceneCurrency> counter = component.As<ISceneCurrency>())
        {
            ui.SetSceneCurrency(counter);
            return;
        }
    }
}

void MailboxPopupCommands::FlyReward(UiRect& from, const MailboxReceipt& receipt, const MailboxRewardCatalogSO& catalog)
{
    RewardFly::Play(from, MailboxRewardFly::Build(&receipt, &catalog));
}
} // namespace Pourwell::Mailbox
