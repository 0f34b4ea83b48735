/*
 * Runs the dialog that deletes the account: a countdown unlocks the confirm button, the request
 * runs while both buttons are locked, and the outcome restarts the app, closes the popup or asks
 * again. The working flag ties this together, holding off the refresh, cancelling and a second
 * request. Prepare has to run before the popup is used, since it sets the unlock time and the
 * first text.
 */
#include "account/ui/account_delete_popup.h"

#include "account/ui/message_layout.h"
#include "base/log.h"
#include "engine/scene/time.h"
#include "engine/system/application.h"
#include "server/deletion/account_delete_copy.h"
#include "server/deletion/account_deletion_runtime.h"
#include "server/socket/game_socket_runtime.h"

namespace Pourwell::Account
{
namespace
{
using Server::AccountDeleteCopy;
using Server::AccountDeletionOutcome;
using Server::AccountDeletionResult;

// Turns every standard exception into an outcome, so the popup does not stay locked. A cancelled
// or failed call leaves open whether the account was deleted, hence Unconfirmed; only the failure
// is logged.
Task<AccountDeletionOutcome> RequestDeletionAsync()
{
    try
    {
        co_return co_await Server::AccountDeletionRuntime::Service().DeleteAsync(Application::ExitToken());
    }
    catch (const CancelledError&)
    {
        co_return AccountDeletionOutcome{AccountDeletionResult::Unconfirmed};
    }
    catch (const std::exception& error)
    {
        Log::Error("[AccountDeletePopup] {0}", error);
        co_return AccountDeletionOutcome{AccountDeletionResult::Unconfirmed};
    }
}
} // namespace

void AccountDeletePopup::BuildLayout()
{
    const MessageParts parts = BuildMessage(
        RootRect(),
        {.title = Kit::Key(LocKey::Account_DeleteTitle), .iconKey = "common/warning", .titleTone = Tone::Red});
    _bodyLabel = parts.info;
    const Kit::ButtonParts confirm = FadingButton(parts.frame.footer, "Button_Delete", "-", LeftButtonBox, Tone::Red);
    _confirmButton = confirm.button.SetEvent(this, &AccountDeletePopup::DeleteAsync);
    _confirmLabel = confirm.label;
    _cancelButton = FadingButton(parts.frame.footer, "Button_Cancel", Kit::Key(LocKey::Common_Cancel), RightButtonBox);
    _cancelButton->SetEvent(this, &AccountDeletePopup::OnCancel);
}

void AccountDeletePopup::Prepare()
{
    // Unscaled time keeps the countdown independent of the game's time scale.
    _confirmUnlockAt = Time::UnscaledNow() + AccountDeleteCopy::ConfirmDelaySeconds;
    AwaitAnswer(AccountDeleteCopy::Body());
}

void AccountDeletePopup::AwaitAnswer(const std::string& body)
{
    _working = false;
    _bodyLabel->SetText(body);
    _cancelButton->SetInteractable(true);
    // Forgetting the shown seconds forces the refresh to set the button. After a failed attempt
    // the count is 0 both before and now, and the button would otherwise stay disabled.
    _shownSeconds.reset();
    RefreshConfirm();
}

void AccountDeletePopup::OnUpdate()
{
    if (!_working)
        RefreshConfirm();
}

void AccountDeletePopup::RefreshConfirm()
{
    // Clamped, since the rounding of the clock could add a second at the start.
    const int secondsLeft =
        Clamp(CeilToInt(_confirmUnlockAt - Time::UnscaledNow()), 0, AccountDeleteCopy::ConfirmDelaySeconds);
    // This runs on each update, so the button and label are touched only when the whole second
    // changes. With 2.3 seconds left it shows 3, and it unlocks at 0.
    if (std::exchange(_shownSeconds, secondsLeft) == secondsLeft)
        return;
    _confirmButton->SetInteractable(secondsLeft == 0);
    _confirmLabel->SetText(AccountDeleteCopy::ConfirmCountdown(secondsLeft));
}

void AccountDeletePopup::OnCancel()
{
    if (!_working)
        Close();
}

Task<> AccountDeletePopup::DeleteAsync()
{
    // The time is checked here too, apart from the button's own state.
    if (_working || Time::UnscaledNow() < _confirmUnlockAt)
        co_return;
    // Set before the wait, so that no update enables the confirm button again and a click on the
    // dim cannot close the popup.
    _working = true;
    _confirmButton->SetInteractable(false);
    _cancelButton->SetInteractable(false);
    _bodyLabel->SetText(AccountDeleteCopy::Working());

    const AccountDeletionOutcome outcome = co_await RequestDeletionAsync();
    // The popup may be gone after the wait. The restart uses none of its members, while showing
    // the outcome does and so needs the check.
    if (outcome.Result == AccountDeletionResult::Deleted)
        Server::AccountDeletionRuntime::RestartAfterDeletion();
    else if (IsAlive())
        ShowOutcome(outcome);
}

void AccountDeletePopup::ShowOutcome(const AccountDeletionOutcome& outcome)
{
    if (outcome.Result == AccountDeletionResult::SessionLost)
    {
        _working = false;
        Close();
        return;
    }
    // The deletion has stopped the socket.
    if (outcome.Result == AccountDeletionResult::Failed || outcome.Result == AccountDeletionResult::Unconfirmed)
        Server::GameSocketRuntime::Reconnect();
    // The unlock time stays as it was and has already passed, so the player can try again without
    // a new countdown.
    AwaitAnswer(AccountDeleteCopy::ForOutcome(outcome));
}
} // namespace Pourwell::Account
