/*
 * Carries out what the mailbox popup needs beyond its own widgets: running service commands with
 * their errors logged, contacting support, resuming a stopped claim, finding the scene's currency
 * counter and flying rewards. Both Run overloads go through one template, which drops the
 * command's result. FlyReward ties the flight to a hold on the displayed gold.
 */
#include "mailbox/ui/mailbox_popup_commands.h"

#include "account/shell/support.h"
#include "app/root/game_services.h"
#include "base/log.h"
#include "base/numbers.h"
#include "engine/scene/scenes.h"
#include "mailbox/mailbox_reward_plan.h"
#include "mailbox/mailbox_runtime.h"
#include "mailbox/ui/mailbox_reward_fly.h"
#include "ui/reward_fly/fly_target.h"
#include "ui/reward_fly/reward_display_hold.h"
#include "ui/reward_fly/reward_fly.h"
#include "ui/scene_currency.h"
#include "ui/ui_manager.h"

namespace Pourwell::Mailbox
{
namespace
{
/// The gold of the receipt that flies as coins, and how many coins carry it.
std::pair<int, int> FlyingGold(const MailboxReceipt& receipt, const RewardFlyRequests& requests)
{
    int coins = 0;
    for (const RewardFlyRequest& request : requests)
    {
        // Coins count only if their target can be found on screen.
        if (request.Target.Kind == FlyTargetKind::Gold && FlyTargetRegistry::Resolve(request.Target))
            coins += request.SpriteCount;
    }
    // With no coins to land there is nothing to hold back, so the gold is reported as zero too.
    if (coins == 0 || !receipt.Rewards)
        return {0, 0};
    int gold = 0;
    for (const MailReward& reward : *receipt.Rewards)
    {
        // Rewards of 100 and 50 gold flown by one request of 8 sprites give {150, 8}. Values below
        // 1 are skipped, and a huge sum stops at the limit instead of wrapping.
        if (static_cast<MailItem>(reward.Item) == MailItem::Gold && reward.Value >= 1)
            gold = SaturatingAdd(gold, reward.Value);
    }
    return {gold, coins};
}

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
    // A busy service is left to finish what it is doing.
    if (snapshot.NoticeCode == MailboxNotice::NeedsAttention && !snapshot.Busy)
        MailboxRuntime::OnAccountReadyAsync();
}

void MailboxPopupCommands::LiftSceneCurrency()
{
    UIManager& ui = GameServices::UI();
    // A counter that is already set stays. Otherwise the first one found among the scene's
    // components is taken, and with none the setting is left as it was.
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
    const RewardFlyRequests requests = MailboxRewardFly::Build(&receipt, &catalog);
    // The gold counter keeps the balance from before the claim, and counts up as the coins land on it.
    const auto [gold, coins] = FlyingGold(receipt, requests);
    // The hold begins before the flight so that it is in place when the first coin lands. The
    // callbacks capture it by value, because this local is gone once the function returns.
    const auto hold = RewardDisplayHold::Begin(gold, coins, false);
    RewardFly::Play(
        from, requests, [hold] { hold->Release(); },
        [hold](const RewardFlyRequest& request) { hold->OnArrived(request); });
}
} // namespace Pourwell::Mailbox
